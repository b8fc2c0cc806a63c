/*
 * Takes the objective list from the active race and forwards the race's phases to each entry.
 * FirstInit fills the list and prepares it, the scene-ready event resets the objectives, and the
 * start event sets isRaceStarted, which lets UpdateInit check them each frame. The end event
 * clears that flag and passes the end on. Null entries are skipped throughout.
 */
#include "game/race/objectives/ObjectiveManager.h"

#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/objectives/ObjectiveRaceValues.h"

namespace Zentavo::InGameSystem::Objective {

namespace {

using CommonEvents = Common::EventManager;
using RaceEvents = Events::EventManager;

} // namespace

void ObjectiveManager::FirstInit() {
    const ActiveRaceVariablesHolder_SO* holder = ObjectiveRaceValues::Holder();
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    // Without a holder or race the list becomes empty, which also drops an earlier race's
    // objectives and leaves the later loops nothing to do.
    objectives = race != nullptr ? race->Objectives() : std::vector<CarSystem::ObjectiveBase*>{};
    InitBeforeRace();
}

void ObjectiveManager::InitBeforeRace() {
    const ActiveRaceVariablesHolder_SO* holder = ObjectiveRaceValues::Holder();
    for (CarSystem::ObjectiveBase* objective : objectives) {
        if (objective != nullptr) {
            // The objectives are still prepared when there is no holder; they then receive nullptr
            // for both arguments.
            objective->InitBeforeRace(holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr,
                                      holder != nullptr ? holder->SelectedCarDatabase() : nullptr);
        }
    }
}

void ObjectiveManager::OnEnableInit() {
    MonoInit_Base::OnEnableInit();
    // Enabling again must not resume checks from an earlier run; they wait for the next start
    // event.
    isRaceStarted = false;
    CommonEvents::OnSceneReadyToPlay.Subscribe(this, &ObjectiveManager::EventManager_OnSceneReadyToPlay);
    RaceEvents::OnRaceStarted.Subscribe(this, &ObjectiveManager::EventManager_OnRaceStarted);
    RaceEvents::OnRaceEnd.Subscribe(this, &ObjectiveManager::OnRaceEnd);
}

// Mirrors the three subscriptions of OnEnableInit; a new one there needs its counterpart here.
void ObjectiveManager::OnDisableInit() {
    CommonEvents::OnSceneReadyToPlay.Unsubscribe(this, &ObjectiveManager::EventManager_OnSceneReadyToPlay);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &ObjectiveManager::EventManager_OnRaceStarted);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &ObjectiveManager::OnRaceEnd);
}

void ObjectiveManager::EventManager_OnSceneReadyToPlay() {
    for (CarSystem::ObjectiveBase* objective : objectives) {
        if (objective != nullptr) {
            objective->InitOnRaceStart();
        }
    }
}

void ObjectiveManager::EventManager_OnRaceStarted() {
    isRaceStarted = true;
}

void ObjectiveManager::UpdateInit(float deltaTime) {
    (void)deltaTime;
    if (!isRaceStarted) {
        return;
    }
    for (CarSystem::ObjectiveBase* objective : objectives) {
        if (objective != nullptr) {
            objective->CheckIfAchieved();
        }
    }
}

void ObjectiveManager::OnRaceEnd() {
    // Cleared before the objectives are told, so later UpdateInit calls no longer check them.
    isRaceStarted = false;
    for (CarSystem::ObjectiveBase* objective : objectives) {
        if (objective != nullptr) {
            objective->OnRaceEnd();
        }
    }
}

} // namespace Zentavo::InGameSystem::Objective
