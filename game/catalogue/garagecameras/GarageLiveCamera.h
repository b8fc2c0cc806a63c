#pragma once

#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::CarSystem {

// The tag of the garage's orbit cameras.
inline constexpr const char* orbitalCameraName = "OrbitalCamera";

// The live orbit camera (or free-look camera) as the garage components track it from the rig's
// notifications.
struct GarageLiveCamera {
    engine::WeakRef<engine::VirtualCamera> activeVirtualCamera;
    engine::WeakRef<engine::FreeLookCamera> activeFreeLookCamera;

    static bool IsOrbitCamera(const engine::VirtualCamera* camera);

    // Keeps an orbit camera; with acceptFreeLook a free-look camera too, each clearing the other.
    void Take(engine::VirtualCamera* camera, bool acceptFreeLook);

    engine::VirtualCamera* OrbitCamera() const { return activeVirtualCamera.get(); }
    engine::CameraOrbit* Orbit() const;
    // The live camera's horizontal and vertical (or X and Y) axes; nullptr without one.
    engine::CameraAxis* HorizontalAxis() const;
    engine::CameraAxis* VerticalAxis() const;
};

} // namespace Zentavo::CarSystem
