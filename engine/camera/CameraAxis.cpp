/*
 * Turns the input into a speed, moves the value by it and brings the result back into its range.
 */
#include "engine/camera/CameraAxis.h"

#include "engine/camera/CameraInput.h"
#include "engine/math/Mathf.h"

namespace engine {

bool CameraAxis::Update(float deltaTime) {
    if (!inputAxisName.empty()) {
        inputAxisValue = CameraInput::GetInputAxis(inputAxisName);
    }
    const float input = invertInput ? -inputAxisValue : inputAxisValue;
    speed = input * maxSpeed;
    const float before = Value;
    Value += speed * deltaTime;
    Constrain();
    return Value != before;
}

void CameraAxis::Constrain() {
    const float span = maxValue - minValue;
    if (wrap && span > 0.0f) {
        if (Value > maxValue || Value < minValue) {
            // In a range of -180 to 180, 190 becomes -180 + Repeat(370, 360) = -170. An empty
            // range is clamped instead.
            Value = minValue + Mathf::Repeat(Value - minValue, span);
        }
        return;
    }
    Value = Mathf::Clamp(Value, minValue, maxValue);
}

} // namespace engine
