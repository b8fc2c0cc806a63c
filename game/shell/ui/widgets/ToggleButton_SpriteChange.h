#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ToggleButton_Base.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Zentavo::UI {

// A toggle button that shows one sprite when on and another when off.
class ToggleButton_SpriteChange final : public ToggleButton_Base {
public:
    engine::WeakRef<engine::Image> target;
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;

    void OnValueChanged(bool value) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
