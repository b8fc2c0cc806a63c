/*
 * Runs the drift race on top of RaceManager_Base by looking after three kinds of parts: the
 * track's drift zones, the cars' drift assists and the player's score calculator.
 * SetReferencesOnCar collects the assists and the calculator car by car, and the update methods
 * then drive whatever has been collected. The zones come from the scene registry each time they
 * are needed, so a scene without a registry or zones simply runs without them.
 */
#include "game/race/DriftRaceManager.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

namespace Zentavo::InGameSystem {

namespace {

Interface::ISubManager* DriftZones() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->DriftZoneManager() : nullptr;
}

} // namespace

// The zones get InitAwake and OnEnableInit together here, not in OnEnableInit, because the driver
// calls StartInit only once the additive scenes are loaded. OnDisableInit ends them.
void DriftRaceManager::StartInit(InGameSystem::TrackConstants* constants) {
    RaceManager_Base::StartInit(constants);
    if (Interface::ISubManager* zones = DriftZones()) {
        zones->InitAwake();
        zones->OnEnableInit();
    }
}

void DriftRaceManager::OnEnableInit() {
    RaceManager_Base::OnEnableInit();
    Common::EventManager::OnSceneReadyToPlay.Subscribe(this,
                                                       &DriftRaceManager::EventManager_OnSceneReadyToPlay);
}

void DriftRaceManager::OnDisableInit() {
    RaceManager_Base::OnDisableInit();
    if (Interface::ISubManager* zones = DriftZones()) {
        zones->OnDisableInit();
    }
    Common::EventManager::OnSceneReadyToPlay.Unsubscribe(this,
                                                         &DriftRaceManager::EventManager_OnSceneReadyToPlay);
}

void DriftRaceManager::UpdateAfterRaceStarted() {
    RaceManager_Base::UpdateAfterRaceStarted();
    const float deltaTime = engine::Time::deltaTime;
    for (const auto& ref : applyForceOnDriftList) {
        IDriftAssist* assist = ref.get();
        // Only assists with a recent reset count down; a reference that yields null is passed
        // over.
        if (assist == nullptr || !assist->isCarResettedRecently) {
            continue;
        }
        assist->resetTimer -= deltaTime;
        // With the timer at 1.2 and frames of 0.5 s it runs 0.7, 0.2, -0.3, so the third frame
        // clears the flag. Refilling the timer here gives the next reset a full countdown.
        if (assist->resetTimer <= 0.0f) {
            assist->resetTimer = AssistOffAfterReset;
            assist->isCarResettedRecently = false;
        }
    }
    if (IDriftScoreCalculator* calculator = driftScoreCalculator.get()) {
        calculator->UpdateAfterRaceStarted();
    }
}

void DriftRaceManager::FixedUpdateAfterRaceStarted() {
    RaceManager_Base::FixedUpdateAfterRaceStarted();
    for (const auto& ref : applyForceOnDriftList) {
        if (IDriftAssist* assist = ref.get()) {
            assist->FixedUpdateAfterRaceStarted();
        }
    }
}

void DriftRaceManager::SetRaceVariables() {
    raceVariablesHolder->CarControlTypeVariable().SetControlType(Common::CarControlType::AUTO_GAS);
    raceVariablesHolder->AutomaticGear().SetValue(true);
}

void DriftRaceManager::SetReferencesOnCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                          KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    RaceManager_Base::SetReferencesOnCar(proxy, liveValues);
    SetApplyDriftForce(proxy, liveValues);
    SetResetCarValues(proxy, liveValues);
    SetDriftScoreCalculations(proxy, liveValues);
}

void DriftRaceManager::SetApplyDriftForce(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                          KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    // A car without an assist is left out silently. One that has it is initialised before it joins
    // the list, so the update loops only meet initialised assists.
    if (auto* assist = CarPart<IDriftAssist>(proxy)) {
        assist->Init(liveValues);
        applyForceOnDriftList.emplace_back(dynamic_cast<engine::Component*>(assist), assist);
    }
}

void DriftRaceManager::SetDriftScoreCalculations(
    KARVOTranslator::KarvoProxyControllerBase& proxy,
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    // Only the player's drift is scored: an opponent's car never takes the player's scorer's place.
    if (dynamic_cast<KARVOTranslator::PlayerKarvoProxyController*>(&proxy) == nullptr) {
        return;
    }
    if (auto* calculator = CarPart<IDriftScoreCalculator>(proxy)) {
        // Keeps the component next to its interface pointer. If no player's car brings a
        // calculator the reference stays empty, and UpdateAfterRaceStarted skips scoring.
        driftScoreCalculator =
            RaceScenePartRef<IDriftScoreCalculator>(dynamic_cast<engine::Component*>(calculator), calculator);
        calculator->Init(liveValues);
    } else {
        engine::Debug::LogError(MissingDriftScoreCalculatorError);
    }
}

} // namespace Zentavo::InGameSystem
