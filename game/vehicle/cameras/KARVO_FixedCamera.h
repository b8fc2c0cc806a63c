#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "game/vehicle/kit/KARVO_Core.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class KARVO_Camera;

// A roadside camera that watches the player's car go by, zooms the player camera with the
// distance, and jumps ahead down the road once the car is too far away.
class KARVO_FixedCamera : public KARVO_Core {
public:
    KARVO_FixedCamera() = default;
    KARVO_FixedCamera(const KARVO_FixedCamera& other) = default;

    bool canTrackNow = false;
    engine::WeakRef<KARVO_Camera> activePlayerCamera;
    engine::WeakRef<engine::Transform> target;
    float distance = 0.0f;
    float maxDistance = 50.0f;
    float minimumFOV = 20.0f;
    float maximumFOV = 60.0f;
    engine::Vector3 targetPosition;

    // The field of view the player camera is given at a distance from the car.
    float FieldOfViewAt(float carDistance) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnPlayerSpawned(KARVO_CarControllerV3* car);
    void OnPlayerCameraSpawned(engine::GameObject* camera);
    void Reposition(const engine::Transform& car);
    float TargetSpeed(const engine::Transform& car) const;
};
