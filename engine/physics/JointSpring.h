#pragma once

namespace engine {

// A spring with a damper, as a wheel's suspension uses it. spring is in N/m, damper in N·s/m;
// targetPosition is where the spring rests along its travel, 0 fully extended and 1 fully compressed.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;

    bool operator==(const JointSpring&) const = default;
};

} // namespace engine
