/*
 * Follows the player's car from a fixed spot and feeds a distance-based zoom to the player camera
 * through its targetFieldOfView. Events supply the car and the player camera once each; LateUpdate
 * then needs both, plus canTrackNow, which this class only reads. When the car gets too far away,
 * Reposition looks for a new spot with a raycast.
 */
#include "game/vehicle/cameras/KARVO_FixedCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "game/vehicle/cameras/KARVO_Camera.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

#include <algorithm>

float KARVO_FixedCamera::FieldOfViewAt(float carDistance) const {
    // Within the nearest tenth of the range the zoom starts from 70 instead of maximumFOV. With
    // the defaults, a distance of 20 gives 20 * 1.5 / 50 = 0.6, so 60 eases to 36; the minimum is
    // reached at two thirds of maxDistance. A zero range goes straight to the minimum, avoiding a
    // division by zero.
    const float from = carDistance > maxDistance / 10.0f ? maximumFOV : 70.0f;
    return engine::Mathf::Lerp(from, minimumFOV,
                               maxDistance != 0.0f ? carDistance * 1.5f / maxDistance : 1.0f);
}

void KARVO_FixedCamera::OnEnable() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Subscribe(this, &KARVO_FixedCamera::OnPlayerSpawned);
    KARVO_Camera::OnOrloCameraSpawned.Subscribe(this, &KARVO_FixedCamera::OnPlayerCameraSpawned);
}

void KARVO_FixedCamera::OnDisable() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_FixedCamera::OnPlayerSpawned);
    KARVO_Camera::OnOrloCameraSpawned.Unsubscribe(this, &KARVO_FixedCamera::OnPlayerCameraSpawned);
}

void KARVO_FixedCamera::OnPlayerSpawned(KARVO_CarControllerV3* car) {
    if (car != nullptr) {
        target = car->transform();
    }
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_FixedCamera::OnPlayerSpawned);
}

void KARVO_FixedCamera::OnPlayerCameraSpawned(engine::GameObject* camera) {
    if (camera != nullptr) {
        activePlayerCamera = camera->GetComponent<KARVO_Camera>();
    }
    KARVO_Camera::OnOrloCameraSpawned.Unsubscribe(this, &KARVO_FixedCamera::OnPlayerCameraSpawned);
}

float KARVO_FixedCamera::TargetSpeed(const engine::Transform& car) const {
    const auto* controller = car.gameObject()->GetComponent<KARVO_CarControllerV3>();
    // A speed of 0 removes both the aim lead and the drift in LateUpdate.
    return controller != nullptr ? controller->speed : 0.0f;
}

void KARVO_FixedCamera::LateUpdate() {
    KARVO_Camera* playerCamera = activePlayerCamera.get();
    const engine::Transform* car = target.get();
    if (!canTrackNow || playerCamera == nullptr || car == nullptr) {
        return;
    }
    engine::Transform* own = transform();
    distance = engine::Vector3::Distance(own->position(), car->position());
    playerCamera->targetFieldOfView = FieldOfViewAt(distance);

    const float speed = TargetSpeed(*car);
    // The aim leads the car in proportion to its speed: 5 units ahead at a speed of 100.
    targetPosition = car->position() + car->forward() * speed * 0.05f;
    // The camera drifts against the car's heading, by 2 units per second at a speed of 100.
    own->SetPosition(own->position() + car->forward() * (speed / -50.0f) * engine::Time::deltaTime);
    own->LookAt(targetPosition);

    if (distance > maxDistance) {
        Reposition(*car);
    }
}

void KARVO_FixedCamera::Reposition(const engine::Transform& car) {
    const engine::Quaternion turn =
        engine::Quaternion::AngleAxis(engine::Random::Range(-15.0f, 15.0f), car.up());
    const engine::Vector3 direction = turn * car.forward();
    auto hits = engine::Physics::RaycastAll(car.position(), direction, maxDistance,
                                            engine::Physics::DefaultRaycastLayers,
                                            engine::QueryTriggerInteraction::Ignore);
    // The loop below takes the first usable hit, so the hits have to run from nearest to farthest.
    std::sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return a.distance < b.distance;
    });
    for (const engine::RaycastHit& hit : hits) {
        const engine::Collider* collider = hit.collider();
        // The ray starts inside the car, so the car's own colliders must not count as a spot.
        if (collider == nullptr || collider->isTrigger || collider->transform()->IsChildOf(car)) {
            continue;
        }
        // If no hit qualifies the camera stays put, and the next frame tries again with a new
        // random angle while the car is still out of range.
        transform()->SetPosition(hit.point);
        return;
    }
}
