/*
 * Turns the car's live drift values into a score, one segment at a time. Tick sends each frame to
 * DriftingFrame, which builds the segment and its multiplier, or to CoolDownFrame, which waits,
 * drains the step bar and then ends the segment. Side changes, collisions, resets and the race end
 * also finish in OnDriftEnd, the one place that banks points. The multiplier itself is kept in the
 * shared variable, while the exact scores and timers are kept here and published from here. Init
 * has to bind the variables, and the race-started event has to arrive, before Tick does anything.
 */
#include "game/race/drift/DriftScoreCalculator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <cmath>

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

// Unbound variables are skipped here and read as 0 in ValueOf, so a partly filled holder does not
// stop the scoring.
void Set(Common::FloatVariable* variable, float value) {
    if (variable != nullptr) {
        variable->SetValue(value);
    }
}

float ValueOf(const Common::FloatVariable* variable) {
    return variable != nullptr ? variable->Value : 0.0f;
}

// The car whose figures score: the active race's selected car, else the one this car stands for.
const CarSystem::CarDatabase_SO* ScoredCar(const engine::Component& scorer) {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* race =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    if (race != nullptr && race->SelectedCarDatabase() != nullptr) {
        return race->SelectedCarDatabase();
    }
    const auto* holder = scorer.GetComponent<CarSystem::CarDatabaseHolder>();
    return holder != nullptr ? holder->CarDatabaseSO() : nullptr;
}

} // namespace

void DriftScoreCalculator::Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* activeCarSO) {
    // With no car found, the calculator keeps the figures it already has.
    if (const CarSystem::CarDatabase_SO* car = ScoredCar(*this)) {
        driftStatCalculator = DriftStatCalculator(*car);
    }
    // A null holder leaves earlier bindings in place, and the resets below then act on those.
    if (activeCarSO != nullptr) {
        BaseDriftScoreVariable = activeCarSO->baseDriftScore;
        FinalDriftScoreVariable = activeCarSO->finalDriftScore;
        SpeedVariable = activeCarSO->speed;
        DriftAngleVariable = activeCarSO->driftAngle;
        SignedDriftAngleVariable = activeCarSO->signedDriftAngle;
        DriftScoreMultiplierVariable = activeCarSO->driftScoreMultiplier;
        DriftScoreMultiplierTimerVariable = activeCarSO->driftScoreMultiplierTimer;
        CurrentExactEarnedDriftScoreVariable = activeCarSO->currentExactEarnedDriftScoreVariable;
        isCarDriftingVariable = activeCarSO->isDrifting;
        nitroValue = activeCarSO->nitroValue;
    }
    Set(BaseDriftScoreVariable, 0.0f);
    Set(FinalDriftScoreVariable, 0.0f);
    Set(DriftScoreMultiplierVariable, 1.0f);
    Set(DriftScoreMultiplierTimerVariable, 0.0f);
    Set(CurrentExactEarnedDriftScoreVariable, 0.0f);
    baseDriftScore = 0.0f;
    FinalScoreValue = 0.0f;
    currentExactEarnedDriftScoreVariable = 0.0f;
    MultiplierIncreaseTimer = 0.0f;
    driftEndTimer = DriftStatCalculator::MultiplierCooldownTime;
    isInitialised = true;
}

void DriftScoreCalculator::UpdateAfterRaceStarted() {
    Tick(engine::Time::deltaTime);
}

float DriftScoreCalculator::Multiplier() const {
    // Unbound counts as 1, so a result above 1 also proves that the variable exists; OnDriftEnd
    // relies on this when it lowers it.
    return DriftScoreMultiplierVariable != nullptr ? DriftScoreMultiplierVariable->Value : 1.0f;
}

void DriftScoreCalculator::Tick(float deltaTime) {
    if (!isInitialised || !isRaceStarted) {
        return;
    }
    // A car that drifts at a speed of 20 or less takes neither branch: it earns nothing, but its
    // timers stand still and the segment stays open.
    const bool drifting = isCarDriftingVariable != nullptr && isCarDriftingVariable->Value;
    if (!drifting) {
        CoolDownFrame(deltaTime);
    } else if (ValueOf(SpeedVariable) > MinSpeedThresholdForDrift) {
        DriftingFrame(deltaTime);
    }
}

void DriftScoreCalculator::DriftingFrame(float deltaTime) {
    // An angle of exactly 0 counts as the right side. Changing sides banks the segment but keeps
    // the multiplier and its step progress.
    const bool left = ValueOf(SignedDriftAngleVariable) < 0.0f;
    if (left != isDriftingLeft) {
        isDriftingLeft = left;
        OnDriftEnd(false, false);
    }
    driftTime += deltaTime;
    // At 100 points per second, a frame of 0.02 s earns 2 points, or 4 with a nitro value of 1.
    // Only the published figure loses its fraction; the exact sum is kept, so small frames still
    // add up.
    baseDriftScore += deltaTime * driftStatCalculator.DPS() * (ValueOf(nitroValue) + 1.0f);
    Set(BaseDriftScoreVariable, std::trunc(baseDriftScore));

    MultiplierIncreaseTimer += deltaTime;
    // At the car's highest multiplier the timer is not set back and goes on growing with the
    // drift.
    if (MultiplierIncreaseTimer >= driftStatCalculator.NextMultiplierTime() &&
        Multiplier() < static_cast<float>(driftStatCalculator.MaxMultiplier())) {
        if (DriftScoreMultiplierVariable != nullptr) {
            DriftScoreMultiplierVariable->ApplyChange(1.0f);
        }
        MultiplierIncreaseTimer = 0.0f;
    }
    Set(DriftScoreMultiplierTimerVariable, MultiplierIncreaseTimer);

    // The current multiplier applies to the whole segment, not just to new points: with a base of
    // 500, a step from 2 to 3 lifts the result from 1000 to 1500.
    FinalScoreValue = baseDriftScore * Multiplier();
    Set(FinalDriftScoreVariable, FinalScoreValue);

    // Each scoring frame restarts the wait and the grace period, and notes how full the bar is so
    // that the drain can be scaled to it.
    driftEndTimer = DriftStatCalculator::MultiplierCooldownTime;
    driftMultiplierTimeWhenDrifting = MultiplierIncreaseTimer;
    timeToWaitForDriftCooldown = 0.0f;
}

void DriftScoreCalculator::CoolDownFrame(float deltaTime) {
    // Short breaks within this wait cost nothing, since neither the bar nor the grace timer has
    // moved yet.
    timeToWaitForDriftCooldown += deltaTime;
    if (timeToWaitForDriftCooldown <= DriftStatCalculator::TimeToWaitForDriftCooldown) {
        return;
    }
    if (MultiplierIncreaseTimer >= 0.0f) {
        // The rate empties the bar in one cooldown time however full it was: a bar at 3 s with a
        // cooldown of 2 s loses 1.5 per second.
        MultiplierIncreaseTimer -=
            deltaTime * driftMultiplierTimeWhenDrifting / DriftStatCalculator::MultiplierCooldownTime;
        Set(DriftScoreMultiplierTimerVariable, MultiplierIncreaseTimer);
    }
    // The grace period runs out even when the step bar has drained a hair below zero first, so a
    // stopped drift always ends.
    driftEndTimer -= deltaTime;
    if (driftEndTimer > 0.0f) {
        return;
    }
    // Above 1 the bar is refilled for another drain. The initial wait is not repeated, so a
    // multiplier of 3 falls to 2 and then to 1, one step per cooldown time, unless scoring
    // resumes.
    if (Multiplier() != 1.0f) {
        driftMultiplierTimeWhenDrifting = driftStatCalculator.NextMultiplierTime();
        MultiplierIncreaseTimer = driftStatCalculator.NextMultiplierTime();
    }
    OnDriftEnd(true, true);
    driftEndTimer = DriftStatCalculator::MultiplierCooldownTime;
}

void DriftScoreCalculator::OnDriftEnd(bool clearMultiplier, bool decreaseMultiplier) {
    // Banking comes before the multiplier changes and uses the last computed result. That result
    // is then zeroed, so a second ending in a row adds nothing.
    currentExactEarnedDriftScoreVariable += FinalScoreValue;
    Set(CurrentExactEarnedDriftScoreVariable, currentExactEarnedDriftScoreVariable);
    baseDriftScore = 0.0f;
    FinalScoreValue = 0.0f;
    Set(BaseDriftScoreVariable, 0.0f);
    Set(FinalDriftScoreVariable, 0.0f);
    // A side change passes false twice and keeps the multiplier; the end of the grace period takes
    // one step off; a hit, reset or race end puts it back to 1. A grace ending already at 1 falls
    // through to the clearing branch.
    if (decreaseMultiplier && Multiplier() > 1.0f) {
        DriftScoreMultiplierVariable->ApplyChange(-1.0f);
        Set(DriftScoreMultiplierTimerVariable, driftStatCalculator.NextMultiplierTime());
        MultiplierIncreaseTimer = driftStatCalculator.NextMultiplierTime();
    } else if (clearMultiplier) {
        Set(DriftScoreMultiplierVariable, 1.0f);
        Set(DriftScoreMultiplierTimerVariable, 0.0f);
    }
}

bool DriftScoreCalculator::IsOwnCar(const engine::Transform* car) const {
    const engine::Transform* own = transform();
    return car != nullptr && car == own;
}

void DriftScoreCalculator::OnResetCar(engine::Transform* car) {
    if (!isInitialised || isDebugValues || !IsOwnCar(car)) {
        return;
    }
    OnDriftEnd(true, false);
    const int resetLayer = engine::LayerMask::NameToLayer(ResetLayerName);
    // A negative index is treated as a layer that does not exist; the car then stays on its layer,
    // but hits are still ignored during the grace time.
    if (resetLayer >= 0) {
        gameObject()->layer = resetLayer;
    }
    isCarResettedRecently = true;
    StartCoroutine(ReturnFromResetLayer());
}

engine::Routine DriftScoreCalculator::ReturnFromResetLayer() {
    // The flag and the layer are both held for this 1 s, then given back together.
    co_await engine::WaitForSeconds{ResetGraceTime};
    const int defaultLayer = engine::LayerMask::NameToLayer(DefaultLayerName);
    if (defaultLayer >= 0) {
        gameObject()->layer = defaultLayer;
    }
    isCarResettedRecently = false;
}

void DriftScoreCalculator::OnCollisionEnter(const engine::Collision&) {
    if (!isInitialised || !isRaceStarted || isCarResettedRecently) {
        return;
    }
    // Either limit is enough: a hit at speed 30 and 50 degrees leaves the segment running, while
    // one at speed 45, or at 100 degrees, banks it and clears the multiplier.
    if (ValueOf(SpeedVariable) > CollisionSpeedThreshold ||
        ValueOf(DriftAngleVariable) > CollisionDriftAngleThreshold) {
        OnDriftEnd(true, false);
    }
}

// Subscribing does not wait for Init. The race-started flag is stored even on a scorer not yet set
// up, and the handlers that touch the score check isInitialised themselves.
void DriftScoreCalculator::OnEnable() {
    RaceEvents::OnResetCar.Subscribe(this, &DriftScoreCalculator::OnResetCar);
    RaceEvents::OnRaceStarted.Subscribe(this, &DriftScoreCalculator::OnRaceStarted);
    RaceEvents::OnRaceEnd.Subscribe(this, &DriftScoreCalculator::OnRaceEnd);
}

// Mirrors OnEnable one for one; a subscription added there needs its removal here.
void DriftScoreCalculator::OnDisable() {
    RaceEvents::OnResetCar.Unsubscribe(this, &DriftScoreCalculator::OnResetCar);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &DriftScoreCalculator::OnRaceStarted);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &DriftScoreCalculator::OnRaceEnd);
}

} // namespace Zentavo::InGameSystem
