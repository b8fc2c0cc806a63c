#pragma once

#include "engine/input/OnScreenControl.h"

namespace engine {

// An on-screen stick: the knob follows the finger from where it went down, up to movementRange
// pixels away, and the control gets the knob's offset divided by that range (a Vector2 of length
// at most 1). Lifting the finger re-centres it.
class OnScreenStick : public OnScreenControl {
public:
    using OnScreenControl::OnScreenControl;

    float movementRange() const { return range; }
    // Throws std::invalid_argument unless the range is above 0.
    void SetMovementRange(float pixels);

    void OnPointerDown(Vector2 screenPosition);
    void OnDrag(Vector2 screenPosition);
    void OnPointerUp();

    // Where the knob is drawn, relative to its rest position, in pixels.
    Vector2 knobOffset() const { return offset; }

private:
    float range = 50.0f;
    Vector2 origin;
    Vector2 offset;
    bool held = false;
};

} // namespace engine
