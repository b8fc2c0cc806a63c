/*
 * Changes the live camera's field of view by the pinch reading of the current frame. UpdateInit
 * pulls the reading through a callback the scene supplies, and live is handed the rig's new camera
 * on each event between OnEnableInit and OnDisableInit.
 */
#include "game/catalogue/garagecameras/FreeLookZoom.h"

#include "engine/math/Mathf.h"
#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::CarSystem {

using CommonEvents = Zentavo::Common::EventManager;

void FreeLookZoom::OnEnableInit() {
    CommonEvents::OnCameraRigCameraLive.Subscribe(this, &FreeLookZoom::OnCameraLive);
}

void FreeLookZoom::OnDisableInit() {
    CommonEvents::OnCameraRigCameraLive.Unsubscribe(this, &FreeLookZoom::OnCameraLive);
}

void FreeLookZoom::OnCameraLive(engine::VirtualCamera* camera) {
    live.Take(camera, true);
}

void FreeLookZoom::UpdateInit() {
    // Calling an empty std::function throws, so an unset reader is caught first.
    if (!touchDetectionManager || (!live.activeFreeLookCamera && !live.activeVirtualCamera)) {
        return;
    }
    const PinchReading pinch = touchDetectionManager();
    if (pinch.offset != 0.0f && pinch.isTouchZooming) {
        ZoomTouchCamera(pinch.offset);
    }
}

void FreeLookZoom::ZoomTouchCamera(float offset) {
    engine::VirtualCamera* camera =
        live.activeFreeLookCamera ? live.activeFreeLookCamera.get() : live.activeVirtualCamera.get();
    if (camera == nullptr) {
        return;
    }
    // From a field of view of 40, an offset of 100 at the default speed of 0.05 gives 35; an
    // offset of 300 would give 25 and is held at 30.
    camera->lens.fieldOfView = engine::Mathf::Clamp(camera->lens.fieldOfView - offset * ZoomSpeedTouch,
                                                    ZoomBounds[0], ZoomBounds[1]);
}

} // namespace Zentavo::CarSystem
