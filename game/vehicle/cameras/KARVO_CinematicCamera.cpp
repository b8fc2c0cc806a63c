/*
 * Keeps a camera at a set distance from the player's car while turning it with the car's heading.
 * Two one-time events supply the car and the player camera, and Update does nothing until both are
 * known. Start links the field-of-view helper back to this camera, which the helper needs before
 * it can work.
 */
#include "game/vehicle/cameras/KARVO_CinematicCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/vehicle/cameras/KARVO_Camera.h"
#include "game/vehicle/cameras/KARVO_FOVForCinematicCamera.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

void KARVO_CinematicCamera::Disable() {
    SetEnabled(false);
    if (KARVO_FOVForCinematicCamera* helper = fovHelper.get()) {
        helper->SetEnabled(false);
    }
}

void KARVO_CinematicCamera::Start() {
    // A pivot or helper that is already assigned is kept.
    if (!pivot) {
        engine::GameObject* made = engine::GameObject::Create("Pivot", transform());
        made->transform()->SetLocalPosition(engine::Vector3::zero());
        made->transform()->SetLocalRotation(engine::Quaternion::identity());
        pivot = made->transform();
    }
    if (!fovHelper) {
        fovHelper = GetComponentInChildren<KARVO_FOVForCinematicCamera>(true);
    }
    if (KARVO_FOVForCinematicCamera* helper = fovHelper.get()) {
        helper->cinematicCamera = this;
    }
}

void KARVO_CinematicCamera::OnEnable() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Subscribe(this, &KARVO_CinematicCamera::OnPlayerSpawned);
    KARVO_Camera::OnOrloCameraSpawned.Subscribe(this, &KARVO_CinematicCamera::OnPlayerCameraSpawned);
}

void KARVO_CinematicCamera::OnDisable() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_CinematicCamera::OnPlayerSpawned);
    KARVO_Camera::OnOrloCameraSpawned.Unsubscribe(this, &KARVO_CinematicCamera::OnPlayerCameraSpawned);
}

void KARVO_CinematicCamera::OnPlayerSpawned(KARVO_CarControllerV3* car) {
    if (car != nullptr) {
        target = car->transform();
    }
    // The first announcement ends the subscription, even with a null car. Enabling the component
    // again subscribes anew, so the next car announced replaces the target.
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_CinematicCamera::OnPlayerSpawned);
}

void KARVO_CinematicCamera::OnPlayerCameraSpawned(engine::GameObject* camera) {
    if (camera != nullptr) {
        activePlayerCamera = camera->GetComponent<KARVO_Camera>();
    }
    KARVO_Camera::OnOrloCameraSpawned.Unsubscribe(this, &KARVO_CinematicCamera::OnPlayerCameraSpawned);
}

void KARVO_CinematicCamera::Update() {
    const engine::Transform* car = target.get();
    if (!activePlayerCamera || car == nullptr) {
        return;
    }
    engine::Transform* own = transform();
    const engine::Vector3 angles = own->eulerAngles();
    // Pitch and roll stay the camera's own; the yaw is the car's plus 180 degrees. For a level
    // camera and a car at the origin with yaw 0, the view settles at yaw 180 and position (0, 0,
    // 10), looking back at the car.
    const engine::Quaternion behind =
        engine::Quaternion::Euler(angles.x, car->eulerAngles().y + 180.0f, angles.z);
    own->SetRotation(engine::Quaternion::Slerp(own->rotation(), behind, engine::Time::deltaTime * SwingRate));
    // Uses the forward direction of the rotation just set, so this has to follow the turn.
    own->SetPosition(car->position() - own->forward() * Distance);
}
