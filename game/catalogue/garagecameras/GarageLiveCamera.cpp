/*
 * Remembers the last accepted camera and gives access to its axes, whichever of the two kinds it
 * is. Take fills one reference and clears the other, and the axis getters rely on that to choose
 * their source.
 */
#include "game/catalogue/garagecameras/GarageLiveCamera.h"

#include "engine/core/GameObject.h"

namespace Zentavo::CarSystem {

bool GarageLiveCamera::IsOrbitCamera(const engine::VirtualCamera* camera) {
    return camera != nullptr && camera->CompareTag(orbitalCameraName);
}

// A null or untagged camera changes nothing, so the previous one stays. A free-look camera needs
// no tag when acceptFreeLook is set; without it, it must pass the tag test like any other.
void GarageLiveCamera::Take(engine::VirtualCamera* camera, bool acceptFreeLook) {
    if (auto* freeLook = dynamic_cast<engine::FreeLookCamera*>(camera);
        freeLook != nullptr && acceptFreeLook) {
        activeFreeLookCamera = freeLook;
        activeVirtualCamera.reset();
        return;
    }
    if (IsOrbitCamera(camera)) {
        activeVirtualCamera = camera;
        activeFreeLookCamera.reset();
    }
}

engine::CameraOrbit* GarageLiveCamera::Orbit() const {
    engine::VirtualCamera* camera = activeVirtualCamera.get();
    return camera != nullptr ? camera->Orbit() : nullptr;
}

// The pointer leads into the camera itself, so fetch it anew instead of keeping it.
engine::CameraAxis* GarageLiveCamera::HorizontalAxis() const {
    if (engine::FreeLookCamera* freeLook = activeFreeLookCamera.get()) {
        return &freeLook->xAxis;
    }
    engine::CameraOrbit* orbit = Orbit();
    return orbit != nullptr ? &orbit->horizontalAxis : nullptr;
}

engine::CameraAxis* GarageLiveCamera::VerticalAxis() const {
    if (engine::FreeLookCamera* freeLook = activeFreeLookCamera.get()) {
        return &freeLook->yAxis;
    }
    engine::CameraOrbit* orbit = Orbit();
    return orbit != nullptr ? &orbit->verticalAxis : nullptr;
}

} // namespace Zentavo::CarSystem
