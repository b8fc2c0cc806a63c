#pragma once

#include <string>

namespace engine {

// One input-driven axis of a camera (the yaw or pitch of an orbit, the X or Y of a free look).
// While it has an input axis name it reads that axis from CameraInput on every update; without a
// name its input value stays whatever a script wrote. The value moves by input x maxSpeed per
// second and then wraps or is clamped to its range.
struct CameraAxis {
    float Value = 0.0f;
    float inputAxisValue = 0.0f;
    std::string inputAxisName;
    float maxSpeed = 300.0f;
    float minValue = -180.0f;
    float maxValue = 180.0f;
    bool wrap = true;
    bool invertInput = false;

    // Brings the axis to rest: no input held and no speed.
    void Reset() {
        inputAxisValue = 0.0f;
        speed = 0.0f;
    }
    float Speed() const { return speed; }

    // Reads the input (when named) and moves the value; false when the value did not change.
    bool Update(float deltaTime);
    // Applies the range to the value as it stands.
    void Constrain();

private:
    float speed = 0.0f;
};

} // namespace engine
