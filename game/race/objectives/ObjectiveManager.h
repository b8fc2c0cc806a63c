#pragma once

#include "game/foundation/lifecycle/MonoInit_Base.h"
#include "game/race/RaceSceneInterfaces.h"

#include <vector>

namespace Zentavo::CarSystem {
class ObjectiveBase;
}

namespace Zentavo::InGameSystem::Objective {

// Drives the active race's objectives through the race: prepared at first init, reset when the
// scene is ready to play, checked every frame while the race runs, frozen at the race end. The
// objectives are shared assets that keep the last race's values, so every race prepares and
// resets them again.
class ObjectiveManager : public Common::MonoInit_Base, public IRaceObjectiveManager {
public:
    ObjectiveManager() = default;
    ObjectiveManager(const ObjectiveManager& other) = default;

    std::vector<CarSystem::ObjectiveBase*> objectives;
    bool isRaceStarted = false;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void InitBeforeRace();
    void UpdateInit(float deltaTime) override;
    void EventManager_OnSceneReadyToPlay();
    void EventManager_OnRaceStarted();
    void OnRaceEnd();
};

} // namespace Zentavo::InGameSystem::Objective
