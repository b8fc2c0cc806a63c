/*
 * Turns the tagged orbit camera by changing its horizontal axis from UpdateInit, which must run
 * once per frame. Hub events supply the camera and tell when a cinematic starts and ends. Each
 * update resets the idle clock on a touch, runs the speed-up step, then the slow-down step if a
 * touch has interrupted a turn. isRotating and isClicked carry that state from frame to frame
 * until the slow-down finishes.
 */
#include "game/catalogue/garagecameras/GarageIdleRotationController.h"

#include "game/catalogue/garagecameras/GarageTouches.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"

namespace Zentavo::CarSystem {

using CommonEvents = Zentavo::Common::EventManager;

void GarageIdleRotationController::OnEnableInit() {
    CommonEvents::OnCameraRigCameraChanged.Subscribe(this, &GarageIdleRotationController::OnCamera);
    CommonEvents::OnMainMenuCameraIdleMovement.Subscribe(this, &GarageIdleRotationController::OnIdleMovement);
    CommonEvents::OnMainMenuCameraBackFromIdleMovement.Subscribe(
        this, &GarageIdleRotationController::OnBackFromIdleMovement);
    CommonEvents::OnCameraRigCameraLive.Subscribe(this, &GarageIdleRotationController::OnCamera);
}

void GarageIdleRotationController::OnDisableInit() {
    CommonEvents::OnCameraRigCameraChanged.Unsubscribe(this, &GarageIdleRotationController::OnCamera);
    CommonEvents::OnMainMenuCameraIdleMovement.Unsubscribe(this,
                                                           &GarageIdleRotationController::OnIdleMovement);
    CommonEvents::OnMainMenuCameraBackFromIdleMovement.Unsubscribe(
        this, &GarageIdleRotationController::OnBackFromIdleMovement);
    CommonEvents::OnCameraRigCameraLive.Unsubscribe(this, &GarageIdleRotationController::OnCamera);
}

// Free-look cameras are not accepted as such, and an untagged camera leaves the last orbit camera
// in place.
void GarageIdleRotationController::OnCamera(engine::VirtualCamera* camera) {
    live.Take(camera, false);
}

void GarageIdleRotationController::OnIdleMovement() {
    isTimelinePlaying = true;
}

void GarageIdleRotationController::OnBackFromIdleMovement() {
    isTimelinePlaying = false;
}

void GarageIdleRotationController::UpdateInit(float deltaTime) {
    if (!GarageTouches::Current().empty()) {
        // A touch counts as a click only during a turn; otherwise it just restarts the wait.
        if (isRotating) {
            isClicked = true;
        }
        idleCount = 0.0f;
    }
    StartEasing(deltaTime);
    if (isClicked && isRotating) {
        EndEasing(deltaTime);
    }
}

void GarageIdleRotationController::StartEasing(float deltaTime) {
    if (isTimelinePlaying) {
        idleCount = 0.0f;
        return;
    }
    // A single frame without permission discards the whole wait: after 4 of 5 seconds, counting
    // starts again from 0.
    idleCount = IsRotateCameraAllowed() ? idleCount + deltaTime : 0.0f;
    if (live.OrbitCamera() == nullptr || idleCount < idleRotationStartTime) {
        return;
    }
    isRotating = true;
    // The next slow-down must read its end curve from the beginning.
    rotateEndTime = 0.0f;
    // Counts from the start of the turn, not of the wait, so the start curve is read from near
    // time 0.
    rotateStartTime += deltaTime;
    idleRotationSpeed = idleRotationStartCurve.Evaluate(rotateStartTime);
    Turn(idleRotationSpeed);
}

void GarageIdleRotationController::EndEasing(float deltaTime) {
    // Holding the clock at zero keeps StartEasing from turning the camera while it slows down.
    idleCount = 0.0f;
    idleRotationEndTime += deltaTime;
    // The third key's time is the length of the slow-down. With fewer than three keys, or no
    // camera, the turn ends at once.
    if (live.OrbitCamera() != nullptr && idleRotationEndCurve.length() >= 3 &&
        idleRotationEndTime < idleRotationEndCurve[2].time) {
        rotateEndTime += deltaTime;
        engine::Keyframe first = Keyframe;
        first.time = 0.0f;
        first.value = idleRotationSpeed;
        idleRotationEndCurve.MoveKey(0, first);
        engine::Keyframe second = idleRotationEndCurve[1];
        // The middle key is set to half the first: at a speed of 0.4 the keys become 0.4 and 0.2.
        second.value = idleRotationEndCurve[0].value / 2.0f;
        idleRotationEndCurve.MoveKey(1, second);
        // The result becomes the first key's value in the next frame, so the curve is rebuilt from
        // the already reduced speed.
        idleRotationSpeed = idleRotationEndCurve.Evaluate(rotateEndTime);
        Turn(idleRotationSpeed);
        return;
    }
    // Clearing the clocks and both flags together lets the next turn begin with a full wait and
    // the start of its curve.
    idleCount = 0.0f;
    idleRotationEndTime = 0.0f;
    rotateStartTime = 0.0f;
    isRotating = false;
    isClicked = false;
}

// The speed is subtracted once per call without deltaTime, so the curves hold axis units per
// frame.
void GarageIdleRotationController::Turn(float speed) {
    engine::VirtualCamera* camera = live.OrbitCamera();
    engine::CameraOrbit* orbit = live.Orbit();
    if (GarageLiveCamera::IsOrbitCamera(camera) && orbit != nullptr) {
        orbit->horizontalAxis.Value -= speed;
    }
}

bool GarageIdleRotationController::IsRotateCameraAllowed() const {
    const Common::BoolVariable* allowed =
        mainMenuVariables_SO != nullptr ? mainMenuVariables_SO->IsRotateCameraAllowed() : nullptr;
    return allowed != nullptr && allowed->Value;
}

} // namespace Zentavo::CarSystem
