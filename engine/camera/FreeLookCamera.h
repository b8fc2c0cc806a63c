#pragma once

#include "engine/camera/CameraAxis.h"
#include "engine/camera/VirtualCamera.h"

#include <array>

namespace engine {

// A camera that circles its follow target on three stacked rings: the X axis turns it around the
// target (degrees), the Y axis (0 bottom ring, 0.5 middle, 1 top) moves it between the rings. It
// aims at its look-at target, or at the follow target when it has none.
class FreeLookCamera : public VirtualCamera {
public:
    struct Ring {
        float height = 0.0f;
        float radius = 0.0f;
    };

    FreeLookCamera();
    FreeLookCamera(const FreeLookCamera& other) = default;

    CameraAxis xAxis;
    CameraAxis yAxis;
    // Top, middle and bottom.
    std::array<Ring, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};

    void UpdateCameraState(float deltaTime) override;

private:
    Ring RingAt(float y) const;
};

} // namespace engine
