/*
 * Turns finger positions into a stick value, measured from the point where the finger went down.
 */
#include "engine/input/OnScreenStick.h"

#include <stdexcept>

namespace engine {

void OnScreenStick::SetMovementRange(float pixels) {
    // The negated comparison refuses NaN as well as 0 and below; OnDrag divides by this range.
    if (!(pixels > 0.0f)) {
        throw std::invalid_argument("an on-screen stick needs a movement range above 0");
    }
    range = pixels;
}

void OnScreenStick::OnPointerDown(Vector2 screenPosition) {
    held = true;
    origin = screenPosition;
    offset = Vector2::zero();
    SendValueToControl(Vector2::zero());
}

void OnScreenStick::OnDrag(Vector2 screenPosition) {
    if (!held) {
        return;
    }
    // With a range of 50, a drag by (100, 0) is clamped to (50, 0) and sent as (1, 0).
    offset = Vector2::ClampMagnitude(screenPosition - origin, range);
    SendValueToControl(offset / range);
}

void OnScreenStick::OnPointerUp() {
    held = false;
    offset = Vector2::zero();
    SendValueToControl(Vector2::zero());
}

} // namespace engine
