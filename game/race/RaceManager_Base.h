#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/race/RaceSceneInterfaces.h"
#include "game/race/RaceScenePartRef.h"

#include <vector>

// Race managers: the per-race-type rules of the race scene.
//
// Rules of use:
//   - The race driver (GeneralRaceManager) picks one manager by the active race's type and alone
//     calls it: AwakeInit when the scene is created, OnEnableInit and OnDisableInit with the scene,
//     StartInit once the track is in, then the phase dispatchers every frame, late frame, physics
//     step and late physics step. The managers themselves get no engine calls.
//   - The race's state is the active race holder's three flags (started, ended, game-over screens);
//     every dispatch picks its branch from them anew.
//   - Each spawned car is set up when its proxy reports: the race manager subscribes to the spawn
//     reports at creation, before the spawner counts them on enable, so a car is always set up
//     before it is counted.

namespace Zentavo::Common {
class GearAndRatiosHolder;
}

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class RaceConstants_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
class KarvoProxyControllerBase;
class PlayerKarvoProxyController;
} // namespace Zentavo::KARVOTranslator

namespace Zentavo::InGameSystem {

class ActiveRaceVariablesHolder_SO;
class InstantiateAllCarsManager;
class ReferenceManager_RacingSystem;
class TrackConstants;

// The handicap an opponent's car races with against the player's car.
struct AIHandicap {
    float upgradeDifference = 0.0f;
    float levelDifference = 0.0f;
};

// What every race manager shares; see the banner above.
class RaceManager_Base : public engine::MonoBehaviour {
public:
    static constexpr const char* MissingResetCarError = "DRIFT ARACININ UZERINDE ResetCar OLMALI!!!!";

    ~RaceManager_Base() override;

    engine::WeakRef<KARVOTranslator::PlayerKarvoProxyController> playerProxyKarvoProxyController;
    // Every spawned car's proxy, in spawn-report order.
    std::vector<engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase>> karvoProxyControllerList;
    // Set with the scene; handed to every proxy.
    Common::GearAndRatiosHolder* gearAndRatiosHolder = nullptr;
    engine::WeakRef<InstantiateAllCarsManager> instantiateAllCarsManager;
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* activeCarKarvoVariablesHolderSoPlayer = nullptr;
    std::vector<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO*> activeCarVariablesHolderSO_AIList;
    ActiveRaceVariablesHolder_SO* raceVariablesHolder = nullptr;
    RaceScenePartRef<IOpponentMarker> hUDNavigationSystem;
    engine::WeakRef<InGameSystem::TrackConstants> trackConstants;
    RaceScenePartRef<IRaceCameraRigManager> cameraRigManager;
    engine::WeakRef<ReferenceManager_RacingSystem> referenceManager;
    // The cars' per-frame components, gathered once all cars have spawned.
    std::vector<RaceScenePartRef<Interface::IUpdateInit>> updateInitsCarComponents;
    bool allCarsSpawned = false;

    bool isRaceStarted() const;
    bool isRaceEnded() const;
    bool isGameOverSequenceStarted() const;

    virtual void AwakeInit();
    virtual void StartInit(InGameSystem::TrackConstants* constants);
    virtual void OnEnableInit();
    virtual void OnDisableInit();
    virtual void OnRaceStarted();
    virtual void UpdateAfterRaceStarted();
    virtual void UpdateBeforeRaceStarted();
    virtual void LateUpdateAfterRaceStarted() {}
    virtual void LateUpdateBeforeRaceStarted() {}
    virtual void FixedUpdateBeforeRaceStarted();
    virtual void FixedUpdateAfterRaceStarted();
    virtual void FixedUpdateAfterRaceEnd();
    virtual void LateFixedUpdateBeforeRaceStarted();
    virtual void LateFixedUpdateAfterRaceStarted();
    virtual void LateFixedUpdateAfterRaceEnd();
    virtual void SetRaceVariables() = 0;
    virtual void OnPlayerCarSpawned(Interface::IKarvoProxy* proxy);
    virtual void SetResetCarValues(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                   KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues);
    virtual void SetReferencesOnCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues);
    virtual void StartInitComponents() {}

    // Phase dispatchers.
    void OnUpdateInit();
    void OnLateUpdateInit();
    void OnFixedUpdateInit();
    void OnLateFixedUpdateInit();

    void OnRaceEnd();
    void OnStartGameOverUISequence();
    void EventManager_OnAllCarsInRaceAreSpawned();
    void OnAICarSpawned(Interface::IKarvoProxy* proxy);
    void InitProxyController(KARVOTranslator::KarvoProxyControllerBase& proxy,
                             KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues,
                             CarSystem::CarDatabase_SO& car);
    void SetCarStatsFromDatabase(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                 CarSystem::CarDatabase_SO& car, float upgradeDifference,
                                 float levelDifference);
    void SetCarDamageCollisionVariables(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                        KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues);
    void SetWaypointContainer(KARVOTranslator::KarvoProxyControllerBase& proxy);

    // How far an opponent's car is handicapped against the player's: by the gap in vehicle points
    // and in total upgrade levels, with the race constants' tuning.
    static AIHandicap CalculateAIHandicap(const CarSystem::CarDatabase_SO& player,
                                          const CarSystem::CarDatabase_SO& ai,
                                          const CarSystem::RaceConstants_SO& constants,
                                          int carUpgradeTypeCount);

protected:
    RaceManager_Base();
    RaceManager_Base(const RaceManager_Base& other);

    // The catalogue car a spawned car stands for; nullptr when its object carries none.
    static CarSystem::CarDatabase_SO* CarOf(const KARVOTranslator::KarvoProxyControllerBase& proxy);
    // The car part of type T on the object of a car's proxy, or nullptr.
    template <class T> static T* CarPart(const engine::Component& proxy) { return proxy.GetComponent<T>(); }
};

} // namespace Zentavo::InGameSystem
