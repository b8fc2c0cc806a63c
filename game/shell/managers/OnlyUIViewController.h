#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/managers/UIOnlyCameraRestriction.h"

#include <utility>
#include <vector>

namespace engine {
class Camera;
}

namespace Zentavo::Managers {

// Like FullScreenUIController, for every enabled camera but the main one: while an only-UI view is
// open they draw only the UI layer; each gets back the mask it had when first restricted.
class OnlyUIViewController final : public UIOnlyCameraRestriction {
public:
    OnlyUIViewController();

private:
    void Restrict() override;
    void Revert() override;
    void Forget() override { cameraLayers.clear(); }

    std::vector<std::pair<engine::WeakRef<engine::Camera>, int>> cameraLayers;
};

} // namespace Zentavo::Managers
