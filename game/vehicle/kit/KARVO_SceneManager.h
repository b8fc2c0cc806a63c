#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "game/vehicle/kit/KARVO_Core.h"

class KARVO_CarControllerV3;

// The kit's one object per scene: it knows the player's car, and it is where a change of the
// behaviour preset or of the input controller is announced to every kit component.
class KARVO_SceneManager : public KARVO_Core {
public:
    KARVO_SceneManager() = default;
    KARVO_SceneManager(const KARVO_SceneManager& other) = default;

    engine::WeakRef<KARVO_CarControllerV3> activePlayerVehicle;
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

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerSpawned(KARVO_CarControllerV3* controller);

    static inline engine::WeakRef<KARVO_SceneManager> instance;
};
