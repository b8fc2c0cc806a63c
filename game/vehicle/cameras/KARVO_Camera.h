#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/tween/TweenHandle.h"
#include "game/vehicle/cameras/TPS_Camera.h"
#include "game/vehicle/kit/KARVO_Core.h"

#include <optional>
#include <string>

// The kit's cameras: the player camera that chases (or orbits) the player's car, a cinematic
// camera that swings behind it, and fixed roadside cameras that zoom the player camera.
//
// Rules of use:
//   - KARVO_Camera sits on an object with an engine Camera and announces itself through
//     OnOrloCameraSpawned when it starts; the cinematic and fixed cameras take it from there.
//   - Every kit camera takes the first player car the kit announces (OnKARVOPlayerSpawned), or
//     the car a scene hands it with SetTarget.
//   - Firing nitro widens the player camera's field of view to 75 over 1.5 s; it comes back to its
//     own rule once the nitro is over.

namespace engine {
class Camera;
class GameObject;
} // namespace engine

// The player camera: third-person chase or an orbit around the car driven by the camera axes.
class KARVO_Camera : public KARVO_Core {
public:
    enum class CameraMode { TPS, ORBIT };

    static constexpr float NitroFOV = 75.0f;
    static constexpr float NitroFOVSeconds = 1.5f;

    KARVO_Camera() = default;
    KARVO_Camera(const KARVO_Camera& other);

    // Raised with the camera's object when a player camera starts.
    static inline engine::Event<engine::GameObject*> OnOrloCameraSpawned;

    TPS_Camera TPS;
    CameraMode cameraMode = CameraMode::TPS;
    engine::WeakRef<KARVO_CarControllerV3> playerCar;
    // What the field of view eases toward outside the nitro zoom; the fixed cameras set it.
    float targetFieldOfView = 60.0f;
    float fieldOfView = 60.0f;
    float orbitX = 0.0f;
    float orbitY = 15.0f;
    float orbitDistance = 7.0f;
    float orbitSpeed = 90.0f;
    bool isNitroActive = false;

    void SetTarget(KARVO_CarControllerV3* car);
    engine::Camera* ActualCamera() const;

    // Switches mode by name ("TPS", "ORBIT"); answers the mode that was active before, or nothing
    // (and changes nothing) for an unknown name.
    std::optional<std::string> ChangeCameraMode(const std::optional<std::string>& modeName);
    static std::string ModeName(CameraMode mode);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnPlayerSpawned(KARVO_CarControllerV3* car);
    void OnPlayerCarUseNitro(bool value);
    void OnChangeKarvoCameraFOV();
    void OnRaceEnd();
    void OnStartGameOverUISequence();
    void OnActivateKarvoCamera(bool isActive);

    void FollowTPS(const KARVO_CarControllerV3& car, float deltaTime);
    void FollowOrbit(const KARVO_CarControllerV3& car, float deltaTime);
    void UpdateFieldOfView(float deltaTime);

    engine::TweenHandle nitroTween;
    bool listensToGameOver = false;
};
