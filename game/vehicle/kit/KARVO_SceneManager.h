#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "game/vehicle/kit/KARVO_Core.h"

class KARVO_CarControllerV3;
class KARVO_Camera;

namespace engine {
class Camera;
struct Quaternion;
struct Vector3;
} // namespace engine

// The kit's one object per scene: it knows the player's car, and it is where a change of the
// behaviour preset or of the input controller is announced to every kit component.
class KARVO_SceneManager : public KARVO_Core {
public:
    KARVO_SceneManager() = default;
    KARVO_SceneManager(const KARVO_SceneManager& other) = default;

    engine::WeakRef<KARVO_CarControllerV3> activePlayerVehicle;
    // The camera that follows the player's car and the scene's main camera, found when the manager
    // wakes and again whenever a player's car spawns.
    engine::WeakRef<KARVO_Camera> activePlayerCamera;
    engine::WeakRef<engine::Camera> activeMainCamera;
    bool registerFirstVehicleAsPlayer = true;

    // Every controller and wheel re-applies the selected preset.
    static inline engine::Event<> OnBehaviorChanged;
    static inline engine::Event<> OnControllerChanged;
    // One car was given a preset; its wheels re-read their tyre curves.
    static inline engine::Event<KARVO_CarControllerV3*, const BehaviorType*> OnBehaviourChanged;

    // The scene's manager, made on a new "_KARVOSceneManager" object when there is none.
    static KARVO_SceneManager* Instance();

    static void BehaviourChanged(KARVO_CarControllerV3* controller, const BehaviorType* preset);
    // Selects a preset for every car (index into the settings' presets).
    static void SetBehavior(int index);
    static void SetController(int index);

    void RegisterPlayer(KARVO_CarControllerV3& controller);
    void RegisterPlayer(KARVO_CarControllerV3& controller, bool isControllable);
    void RegisterPlayer(KARVO_CarControllerV3& controller, bool isControllable, bool engineState);
    void DeRegisterPlayer();
    // The player camera's next mode (third person, then orbit, then third person again); nothing
    // without a player camera.
    void ChangeCamera();
    // Puts the player's car at the position and rotation, at rest; nothing without a player's car.
    void Transport(const engine::Vector3& position, const engine::Quaternion& rotation);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerSpawned(KARVO_CarControllerV3* controller);
    void FindCameras();

    static inline engine::WeakRef<KARVO_SceneManager> instance;
};
