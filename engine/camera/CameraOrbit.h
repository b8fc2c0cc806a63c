#pragma once

#include "engine/camera/CameraAxis.h"

namespace engine {

// The pan-tilt of a virtual camera: the horizontal axis turns it about the world's up axis and the
// vertical axis tilts it, both in degrees. With a follow target the camera circles the target at
// `radius`; without one it turns where it stands.
struct CameraOrbit {
    CameraOrbit() {
        verticalAxis.minValue = -70.0f;
        verticalAxis.maxValue = 70.0f;
        verticalAxis.wrap = false;
    }

    CameraAxis horizontalAxis;
    CameraAxis verticalAxis;
    float radius = 6.0f;
};

} // namespace engine
