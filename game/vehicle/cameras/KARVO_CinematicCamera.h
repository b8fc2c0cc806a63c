#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "game/vehicle/kit/KARVO_Core.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class KARVO_Camera;
class KARVO_FOVForCinematicCamera;

// A camera that swings round behind the player's car, ten metres back, while a player camera
// exists.
class KARVO_CinematicCamera : public KARVO_Core {
public:
    static constexpr float SwingRate = 3.0f;
    static constexpr float Distance = 10.0f;

    KARVO_CinematicCamera() = default;
    KARVO_CinematicCamera(const KARVO_CinematicCamera& other) = default;

    engine::WeakRef<engine::Transform> pivot;
    engine::WeakRef<engine::Transform> target;
    engine::WeakRef<KARVO_Camera> activePlayerCamera;
    float targetFOV = 60.0f;
    engine::Vector3 targetPosition;
    engine::WeakRef<KARVO_FOVForCinematicCamera> fovHelper;

    // Switches this camera and its field-of-view helper off.
    void Disable();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPlayerSpawned(KARVO_CarControllerV3* car);
    void OnPlayerCameraSpawned(engine::GameObject* camera);
};
