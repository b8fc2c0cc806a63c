/*
 * Moves the player camera after its car and decides its field of view each frame. Events change
 * the state (car, mode, nitro flag, field of view) and LateUpdate turns that state into a
 * position, a rotation and a zoom. The fieldOfView member has two writers that must not overlap:
 * the nitro tween, and the easing in UpdateFieldOfView, which waits until the tween is inactive.
 * The engine camera just receives the result.
 */
#include "game/vehicle/cameras/KARVO_Camera.h"

#include "engine/camera/CameraInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

#include <cmath>

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

namespace {

// The share of a gap closed in one frame by an exponential follow of the given rate.
float Catch(float rate, float deltaTime) {
    // The exponential makes the follow independent of frame rate: two half-length frames close the
    // same share as one full frame. A rate of 8 over 0.02 s gives 1 - exp(-0.16), about 0.15 of
    // the gap.
    return 1.0f - std::exp(-rate * deltaTime);
}

} // namespace

// A copy takes over settings and orbit angles but not the car, the nitro flag, the tween handle or
// the game-over flag. Sharing the handle would let one camera kill the other's tween, and a copied
// flag would claim a subscription the copy never made.
KARVO_Camera::KARVO_Camera(const KARVO_Camera& other)
    : KARVO_Core(other), TPS(other.TPS), cameraMode(other.cameraMode),
      targetFieldOfView(other.targetFieldOfView), fieldOfView(other.fieldOfView), orbitX(other.orbitX),
      orbitY(other.orbitY), orbitDistance(other.orbitDistance), orbitSpeed(other.orbitSpeed) {}

void KARVO_Camera::SetTarget(KARVO_CarControllerV3* car) {
    playerCar = car;
}

engine::Camera* KARVO_Camera::ActualCamera() const {
    return GetComponent<engine::Camera>();
}

std::string KARVO_Camera::ModeName(CameraMode mode) {
    return mode == CameraMode::ORBIT ? "ORBIT" : "TPS";
}

std::optional<std::string> KARVO_Camera::ChangeCameraMode(const std::optional<std::string>& modeName) {
    const std::string previous = ModeName(cameraMode);
    if (modeName == "TPS") {
        cameraMode = CameraMode::TPS;
    } else if (modeName == "ORBIT") {
        cameraMode = CameraMode::ORBIT;
    } else {
        // An empty optional compares unequal to both names, so it ends here as well.
        return std::nullopt;
    }
    return previous;
}

void KARVO_Camera::Start() {
    if (engine::Camera* camera = ActualCamera()) {
        // Both values start from the engine camera's own setting, otherwise the first LateUpdate
        // would overwrite it with the member defaults.
        fieldOfView = camera->fieldOfView;
        targetFieldOfView = camera->fieldOfView;
    }
    OnOrloCameraSpawned.Raise(gameObject());
}

void KARVO_Camera::OnEnable() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Subscribe(this, &KARVO_Camera::OnPlayerSpawned);
    RaceEvents::OnPlayerCarUseNitro.Subscribe(this, &KARVO_Camera::OnPlayerCarUseNitro);
    RaceEvents::OnChangeKarvoCameraFOV.Subscribe(this, &KARVO_Camera::OnChangeKarvoCameraFOV);
    RaceEvents::OnChangeKarvoCameraMode.Subscribe(this, &KARVO_Camera::ChangeCameraMode);
    RaceEvents::OnRaceEnd.Subscribe(this, &KARVO_Camera::OnRaceEnd);
    RaceEvents::OnActivateKarvoCamera.Subscribe(this, &KARVO_Camera::OnActivateKarvoCamera);
}

void KARVO_Camera::OnDisable() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_Camera::OnPlayerSpawned);
    RaceEvents::OnPlayerCarUseNitro.Unsubscribe(this, &KARVO_Camera::OnPlayerCarUseNitro);
    RaceEvents::OnChangeKarvoCameraFOV.Unsubscribe(this, &KARVO_Camera::OnChangeKarvoCameraFOV);
    RaceEvents::OnChangeKarvoCameraMode.Unsubscribe(this, &KARVO_Camera::ChangeCameraMode);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &KARVO_Camera::OnRaceEnd);
    RaceEvents::OnActivateKarvoCamera.Unsubscribe(this, &KARVO_Camera::OnActivateKarvoCamera);
    // This subscription exists only once a race end has been seen, so the flag decides whether
    // there is one to remove.
    if (listensToGameOver) {
        RaceEvents::OnStartGameOverUISequence.Unsubscribe(this, &KARVO_Camera::OnStartGameOverUISequence);
        listensToGameOver = false;
    }
    nitroTween.Kill();
}

void KARVO_Camera::OnPlayerSpawned(KARVO_CarControllerV3* car) {
    // The first car announced wins while it exists; SetTarget replaces it unconditionally.
    if (!playerCar) {
        playerCar = car;
    }
}

void KARVO_Camera::OnPlayerCarUseNitro(bool value) {
    isNitroActive = value;
    // Ending nitro just clears the flag. A zoom still under way runs to its end, and only then
    // does the field of view ease back.
    if (!value) {
        return;
    }
    // An earlier zoom would otherwise keep writing fieldOfView alongside the new one.
    nitroTween.Kill();
    // The tween's callbacks can run after the camera is gone, so they hold a weak reference
    // instead of this.
    const engine::WeakRef<KARVO_Camera> self(this);
    nitroTween = engine::TweenManager::To<float>([self] { return self ? self->fieldOfView : 0.0f; },
                                                 [self](float value) {
                                                     if (self) {
                                                         self->fieldOfView = value;
                                                     }
                                                 },
                                                 NitroFOV, NitroFOVSeconds)
                     .SetEase(engine::Ease::OutSine)
                     .SetTarget(this, [self] { return static_cast<bool>(self); })
                     .OnComplete([self] {
                         if (self) {
                             self->nitroTween = {};
                         }
                     });
}

void KARVO_Camera::OnChangeKarvoCameraFOV() {
    // The tween has to stop first, or its next step would overwrite the value snapped to here.
    nitroTween.Kill();
    fieldOfView = targetFieldOfView;
}

void KARVO_Camera::OnRaceEnd() {
    // Guards against a second subscription when the race end is raised more than once.
    if (!listensToGameOver) {
        listensToGameOver = true;
        RaceEvents::OnStartGameOverUISequence.Subscribe(this, &KARVO_Camera::OnStartGameOverUISequence);
    }
}

void KARVO_Camera::OnStartGameOverUISequence() {
    cameraMode = CameraMode::ORBIT;
}

void KARVO_Camera::OnActivateKarvoCamera(bool isActive) {
    if (engine::Camera* camera = ActualCamera()) {
        // Only the engine camera is switched; this component goes on following the car, so the
        // view is already in place when it is switched on again.
        camera->SetEnabled(isActive);
    }
}

void KARVO_Camera::LateUpdate() {
    const float deltaTime = engine::Time::deltaTime;
    const KARVO_CarControllerV3* car = playerCar.get();
    if (car != nullptr) {
        if (cameraMode == CameraMode::ORBIT) {
            FollowOrbit(*car, deltaTime);
        } else {
            FollowTPS(*car, deltaTime);
        }
    }
    // Runs without a car too, so zoom changes still reach the engine camera.
    UpdateFieldOfView(deltaTime);
}

void KARVO_Camera::FollowTPS(const KARVO_CarControllerV3& car, float deltaTime) {
    engine::Transform* own = transform();
    const engine::Transform* target = car.transform();
    // Dropping the vertical part keeps the camera level behind the car on slopes. With the default
    // settings and a car at the origin heading along +z, the wanted position is (0, 2, -6).
    const engine::Vector3 flatForward =
        engine::Vector3(target->forward().x, 0.0f, target->forward().z).normalized();
    const engine::Vector3 wanted =
        target->position() - flatForward * TPS.distance + engine::Vector3::up() * TPS.height;
    own->SetPosition(engine::Vector3::Lerp(own->position(), wanted, Catch(TPS.positionDamping, deltaTime)));
    // Measured from the position just set, so the camera has to move before it turns.
    const engine::Vector3 aim =
        target->position() + engine::Vector3::up() * TPS.lookAtHeight - own->position();
    // A camera sitting on its aim point has no direction to look in, so it keeps its rotation.
    if (aim.sqrMagnitude() > 1e-6f) {
        own->SetRotation(engine::Quaternion::Slerp(own->rotation(), engine::Quaternion::LookRotation(aim),
                                                   Catch(TPS.rotationDamping, deltaTime)));
    }
}

void KARVO_Camera::FollowOrbit(const KARVO_CarControllerV3& car, float deltaTime) {
    orbitX += engine::CameraInput::GetInputAxis("Mouse X") * orbitSpeed * deltaTime;
    // The clamp stops the pitch short of 90 degrees, where the orbit would tip over the top.
    orbitY = engine::Mathf::Clamp(
        orbitY - engine::CameraInput::GetInputAxis("Mouse Y") * orbitSpeed * deltaTime, -10.0f, 80.0f);
    const engine::Quaternion turn = engine::Quaternion::Euler(orbitY, orbitX, 0.0f);
    const engine::Vector3 centre = car.transform()->position() + engine::Vector3::up() * TPS.lookAtHeight;
    // The same rotation places and turns the camera, which keeps the car centred without a
    // separate aiming step.
    transform()->SetPositionAndRotation(centre + turn * engine::Vector3(0.0f, 0.0f, -orbitDistance), turn);
}

void KARVO_Camera::UpdateFieldOfView(float deltaTime) {
    if (!isNitroActive && !nitroTween.IsActive()) {
        // At the default rate of 2, one second closes about 86% of the gap: from 75 toward 60 it
        // reaches about 62.
        fieldOfView = engine::Mathf::Lerp(fieldOfView, targetFieldOfView, Catch(TPS.fovLerpSpeed, deltaTime));
    }
    if (engine::Camera* camera = ActualCamera()) {
        camera->fieldOfView = fieldOfView;
    }
}
