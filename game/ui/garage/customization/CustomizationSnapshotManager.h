#pragma once

#include "game/shell/ui/background/GeneralShapshotManager.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace Zentavo::UI {

// Photographs the active car from its front-left camera spot when the customize view closes, so
// its cards show the new paint and parts; the picture is kept as a PNG in the data folder.
class CustomizationSnapshotManager final : public GeneralShapshotManager {
public:
    static constexpr int Width = 240;
    static constexpr int Height = 136;

    CustomizationSnapshotManager() = default;
    CustomizationSnapshotManager(const CustomizationSnapshotManager& other) : GeneralShapshotManager(other) {}

    int renderTextureWidth() const override { return Width; }
    int renderTextureHeight() const override { return Height; }

    // The new picture, also set as the car's; nullptr when the car has no model in the scene.
    std::shared_ptr<engine::Sprite> TakeSnapshotOfActiveCar();
};

} // namespace Zentavo::UI
