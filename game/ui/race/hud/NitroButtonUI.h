#pragma once

#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
} // namespace engine

namespace Zentavo::UI {

// The pieces of the HUD's nitro button that its controller drives.
struct NitroButtonUI {
    engine::WeakRef<engine::Image> nitroFillImageDuringFill;
    engine::WeakRef<engine::Image> nitroFillImageDuringNitroUse;
    engine::WeakRef<engine::Image> nitroIcon;
    engine::WeakRef<engine::Image> nitroCircleImage;
    engine::WeakRef<engine::Button> nitroButton;
    engine::WeakRef<engine::Graphic> nitroGraphic;
    // The glow shown while the nitro is ready (the animation).
    engine::WeakRef<engine::GameObject> animator;
    std::vector<engine::WeakRef<engine::GameObject>> animationGameObjects;
    std::vector<engine::WeakRef<engine::GameObject>> itemsDuringFill;
};

} // namespace Zentavo::UI
