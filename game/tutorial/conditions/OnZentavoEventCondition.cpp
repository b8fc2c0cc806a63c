/*
 * Implements the conditions that share one flag, isEventInvoked. On entry the base clears the
 * flag, stores the subscription that Listen returns and runs TestAtEntry; after that only OnEvent
 * raises it. Most kinds just name an event for FlagOn, the yes/no kind filters the answer first,
 * and the race type and difficulty kinds subscribe to nothing and decide once on entry.
 */
#include "game/tutorial/conditions/OnZentavoEventCondition.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/drivers/CalculateDifficulty.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/tutorial/popups/TutorialUIEventManager.h"

namespace Zentavo::Tutorial {

using RaceHub = InGameSystem::Events::EventManager;
using CarHub = CarSystem::EventManager;

// The flag is cleared first because both later calls may raise it: a clear after TestAtEntry would
// wipe out its result.
void OnZentavoEventCondition::OnEnableInit(TutorialStepGraph&) {
    isEventInvoked = false;
    subscription = Listen();
    TestAtEntry();
}

engine::ScopedSubscription OnBurnoutBeforeRaceCondition::Listen() {
    return FlagOn(RaceHub::OnBurnoutBeforeRace);
}
engine::ScopedSubscription OnGameOverCondition::Listen() {
    return FlagOn(RaceHub::OnStartGameOverUISequence);
}
engine::ScopedSubscription OnPreRaceCinematicFinishedCondition::Listen() {
    return FlagOn(RaceHub::OnPreRaceCinematicFinished);
}
engine::ScopedSubscription OnRaceStartCondition::Listen() {
    return FlagOn(RaceHub::OnRaceStarted);
}
engine::ScopedSubscription OnSceneLoadCondition::Listen() {
    return FlagOn(Common::EventManager::OnSceneReadyToPlay);
}
// FlagOn drops the event's arguments, so a card of any car meets this; the same holds for the
// other kinds built on it.
engine::ScopedSubscription OnCarDatabaseEarnedCondition::Listen() {
    return FlagOn(CarHub::OnCarDatabaseCardEarned);
}
engine::ScopedSubscription OnCustomizationItemEarnedCondition::Listen() {
    return FlagOn(CarHub::OnCustomizationItemCardEarned);
}
engine::ScopedSubscription OnPerformancePartEarnedCondition::Listen() {
    return FlagOn(CarHub::OnPerformancePartCardEarned);
}
engine::ScopedSubscription OnPerformancePartInstalledCondition::Listen() {
    return FlagOn(CarHub::OnPerformancePartInstalled);
}
engine::ScopedSubscription OnStoreItemBoughtCondition::Listen() {
    return FlagOn(StoreSystem::EventManager::OnStoreItemBuyed);
}

// Subscribes by hand because the answer matters. With target true, a "no" is ignored and leaves
// the condition waiting, and a later "yes" still meets it.
engine::ScopedSubscription OnTutorialYesNoCondition::Listen() {
    using Handler = decltype(UI::Tutorial::EventManager::OnTutorialYesNoClicked)::Handler;
    return UI::Tutorial::EventManager::OnTutorialYesNoClicked.SubscribeScoped(
        Handler::Keyed(this, [this](bool answer) {
            if (answer == target) {
                OnEvent();
            }
        }));
}

// When the registry, the holder or the race is absent the flag stays false, and with no
// subscription nothing can raise it until the step is entered again.
void OnCurrentRaceTypeCondition::TestAtEntry() {
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    const auto* holder = registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    if (holder != nullptr && holder->RaceSo() != nullptr && holder->RaceSo()->RaceType() == raceType) {
        OnEvent();
    }
}

void OnCurrentRaceDifficultyCondition::TestAtEntry() {
    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    const auto* holder = registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    const auto* category = holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr;
    const auto* constants = CarSystem::CarSystemConstantsHolder_SO::Instance();
    const auto* raceConstants = constants != nullptr ? constants->raceConstants : nullptr;
    // A category can only come from a holder, so this check also covers the use of holder below.
    if (category == nullptr || raceConstants == nullptr) {
        return;
    }
    // Computed for the car selected at entry; selecting another car during the step does not
    // change the result.
    if (CarSystem::CalculateDifficulty::Calculate(holder->SelectedCarDatabase(), *category,
                                                  raceConstants->categoryDifficultyTypes) == targetDiff) {
        OnEvent();
    }
}

} // namespace Zentavo::Tutorial
