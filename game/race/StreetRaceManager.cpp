/*
 * Adds the street race's parts to the base race manager. The road guide starts when the additive
 * scenes are announced, not when the manager is enabled. Each car passes through
 * SetReferencesOnCar, which collects its drift assist in a list that the frame and physics steps
 * then walk. At race start the first opponent objective decides which car gets the on-screen
 * marker, and a coroutine keeps the marker's mode up to date until the game-over sequence begins.
 */
#include "game/race/StreetRaceManager.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

namespace Zentavo::InGameSystem {

namespace {

Interface::ISubManager* RoadGuide() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->RoadGuideSetter() : nullptr;
}

} // namespace

CarSystem::Race_SO_Base* StreetRaceManager::RaceSO() const {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    return holder != nullptr ? holder->RaceSo() : nullptr;
}

void StreetRaceManager::OnEnableInit() {
    RaceManager_Base::OnEnableInit();
    // The road guide depends on the track, which comes in after this manager is enabled, so its
    // start waits for this event.
    Common::EventManager::OnAdditiveScenesLoaded.Subscribe(
        this, &StreetRaceManager::EventManager_OnAdditiveScenesLoaded);
}

void StreetRaceManager::OnDisableInit() {
    RaceManager_Base::OnDisableInit();
    if (Interface::ISubManager* roadGuide = RoadGuide()) {
        roadGuide->OnDisableInit();
    }
    // Covers a manager that is disabled before the scenes are announced; after the announcement
    // the handler has already removed itself.
    Common::EventManager::OnAdditiveScenesLoaded.Unsubscribe(
        this, &StreetRaceManager::EventManager_OnAdditiveScenesLoaded);
}

void StreetRaceManager::EventManager_OnAdditiveScenesLoaded() {
    // Unsubscribing first makes the handler run once per enabling, so a repeated announcement does
    // not initialise the road guide again.
    Common::EventManager::OnAdditiveScenesLoaded.Unsubscribe(
        this, &StreetRaceManager::EventManager_OnAdditiveScenesLoaded);
    OnAdditiveSceneLoaded();
}

void StreetRaceManager::OnAdditiveSceneLoaded() {
    if (Interface::ISubManager* roadGuide = RoadGuide()) {
        roadGuide->InitAwake();
        roadGuide->OnEnableInit();
    }
}

void StreetRaceManager::OnRaceStarted() {
    RaceManager_Base::OnRaceStarted();
    CheckForOpponentAndInitHudSystem();
}

void StreetRaceManager::CheckForOpponentAndInitHudSystem() {
    CarSystem::Race_SO_Base* race = RaceSO();
    if (race == nullptr) {
        return;
    }
    for (CarSystem::ObjectiveBase* objective : race->Objectives()) {
        // The cast gives nullptr for objectives that have nothing to do with an opponent, and
        // those are passed over.
        auto* opponentObjective = dynamic_cast<IOpponentObjective*>(objective);
        if (opponentObjective == nullptr) {
            continue;
        }
        IOpponentMarker* marker = hUDNavigationSystem.get();
        const auto& holders = race->AICarHolderList();
        const int index = opponentObjective->OpponentIndex();
        // An index outside the list gives no car instead of reading past the end. With three
        // holders, index 2 picks the last car, while -1 and 3 give nullptr.
        const CarSystem::CarDatabase_SO* opponentCar =
            index >= 0 && static_cast<std::size_t>(index) < holders.size()
                ? holders[static_cast<std::size_t>(index)].carDatabase
                : nullptr;
        if (marker != nullptr) {
            const KARVOTranslator::PlayerKarvoProxyController* player = playerProxyKarvoProxyController.get();
            // Either transform can be nullptr, and the marker is set up and followed all the same.
            marker->Init(player != nullptr ? player->carTransform() : nullptr,
                         opponentCar != nullptr ? opponentCar->RuntimeTransform() : nullptr, true);
            StartCoroutine(FollowOpponent(opponentObjective));
        }
        // The first opponent objective ends the search, even when there was no marker to set up.
        return;
    }
}

// The loop tests for game over before it waits, so one last SetMode can still follow when the
// sequence begins during that frame. The objective is held as a plain pointer and has to outlive
// the coroutine.
engine::Routine StreetRaceManager::FollowOpponent(IOpponentObjective* objective) {
    while (!isGameOverSequenceStarted()) {
        co_await engine::NextFrame{1};
        if (IOpponentMarker* marker = hUDNavigationSystem.get()) {
            marker->SetMode(objective->AchievedControl());
        }
    }
}

void StreetRaceManager::UpdateAfterRaceStarted() {
    RaceManager_Base::UpdateAfterRaceStarted();
    // An assist that no longer exists resolves to nullptr and is skipped, so the list needs no
    // pruning when a car goes.
    for (const auto& ref : applyForceOnDriftList) {
        if (IDriftAssist* assist = ref.get()) {
            assist->UpdateAfterRaceStarted();
        }
    }
}

void StreetRaceManager::FixedUpdateAfterRaceStarted() {
    RaceManager_Base::FixedUpdateAfterRaceStarted();
    for (const auto& ref : applyForceOnDriftList) {
        if (IDriftAssist* assist = ref.get()) {
            assist->FixedUpdateAfterRaceStarted();
        }
    }
}

// Does not call the base version. It needs raceVariablesHolder to be set already.
void StreetRaceManager::SetRaceVariables() {
    raceVariablesHolder->CarControlTypeVariable().SetControlType(Common::CarControlType::AUTO_GAS);
    raceVariablesHolder->AutomaticGear().SetValue(true);
}

void StreetRaceManager::SetReferencesOnCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                           KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    RaceManager_Base::SetReferencesOnCar(proxy, liveValues);
    SetApplyDriftForce(proxy, liveValues);
    SetResetCarValues(proxy, liveValues);
}

void StreetRaceManager::SetApplyDriftForce(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                           KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    if (auto* assist = CarPart<IDriftAssist>(proxy)) {
        assist->Init(liveValues);
        // Nothing checks for duplicates: calling this twice for one car would list its assist
        // twice and update it twice per step.
        applyForceOnDriftList.emplace_back(dynamic_cast<engine::Component*>(assist), assist);
    }
}

} // namespace Zentavo::InGameSystem
