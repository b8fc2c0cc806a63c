#pragma once

#include "engine/core/WeakRef.h"

namespace engine {
class Slider;
class Transform;
} // namespace engine

namespace Zentavo::UI {

// One car's marker on the HUD's progress bar: where it is heading and the car it follows.
struct CarSliderUI {
    float handlePos = 0.0f;
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Transform> carTransform;

    // Moves the target on by length and glides the marker there over duration seconds.
    void SetSlider(float length, float duration);
};

} // namespace Zentavo::UI
