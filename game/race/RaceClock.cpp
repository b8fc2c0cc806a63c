/*
 * Advances the shared race time frame by frame and ends a timed race for the player. ResetForRace
 * prepares the state and subscribes to the race start; that event sets the flag UpdateInit waits
 * for. The time lives in the race holder's variable, not in the clock, so CurrentTime derives what
 * is shown from it on each call.
 */
#include "game/race/RaceClock.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/objectives/DriftScoreObjective.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;
using KARVOTranslator::ActiveCarKARVOVariablesHolder_SO;

void ClearFinish(ActiveCarKARVOVariablesHolder_SO* car) {
    if (car == nullptr) {
        return;
    }
    if (car->raceFinishTime != nullptr) {
        car->raceFinishTime->Value = 0.0f;
    }
    if (car->isRaceOverForThisCar != nullptr) {
        car->isRaceOverForThisCar->Value = false;
    }
}

} // namespace

// The event would otherwise keep a handler bound to a destroyed clock.
RaceClock::~RaceClock() {
    OnDisableInit();
}

void RaceClock::ResetForRace(ActiveRaceVariablesHolder_SO* raceHolder,
                             ActiveCarKARVOVariablesHolder_SO* player,
                             const std::vector<ActiveCarKARVOVariablesHolder_SO*>& opponents) {
    holder = raceHolder;
    isRaceStarted = false;
    isRaceOverEventSent = false;
    countBackwards = false;
    endTimer = 0.0f;
    if (holder != nullptr && holder->raceTimeAsSeconds != nullptr) {
        holder->raceTimeAsSeconds->Value = 0.0f;
    }
    // Only a drift-score objective switches to counting down; both fields were reset above, so a
    // race without one counts up even after a timed race.
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    if (const auto* drift =
            race != nullptr ? race->GetObjectiveByType<Objective::DriftScoreObjective>() : nullptr) {
        countBackwards = true;
        endTimer = drift->TargetTimeInSeconds();
    }
    ClearFinish(player);
    if (player != nullptr && player->finalDriftScore != nullptr) {
        player->finalDriftScore->Value = 0.0f;
    }
    for (ActiveCarKARVOVariablesHolder_SO* opponent : opponents) {
        ClearFinish(opponent);
    }
    // Unsubscribing first keeps a repeated reset from registering the handler twice.
    RaceEvents::OnRaceStarted.Unsubscribe(this, &RaceClock::EventManager_OnRaceStarted);
    RaceEvents::OnRaceStarted.Subscribe(this, &RaceClock::EventManager_OnRaceStarted);
}

void RaceClock::OnDisableInit() {
    RaceEvents::OnRaceStarted.Unsubscribe(this, &RaceClock::EventManager_OnRaceStarted);
}

void RaceClock::EventManager_OnRaceStarted() {
    isRaceStarted = true;
}

float RaceClock::CurrentTime() const {
    const float raceTime =
        holder != nullptr && holder->raceTimeAsSeconds != nullptr ? holder->raceTimeAsSeconds->Value : 0.0f;
    // With a race length of 60 and a race time of 45 this gives 15; at 60.5 it gives -0.5, as the
    // result is not held at 0.
    return countBackwards ? endTimer - raceTime : raceTime;
}

void RaceClock::UpdateInit(float deltaTime) {
    if (holder == nullptr || holder->raceTimeAsSeconds == nullptr) {
        return;
    }
    const bool screensStarted =
        holder->isGameOverSequenceStarted != nullptr && holder->isGameOverSequenceStarted->Value;
    if (!isRaceStarted || screensStarted) {
        return;
    }
    // Read before this frame's time is added, so the check below judges the time left at the end
    // of the previous frame. Exactly 0 does not end the race yet.
    const float taken = CurrentTime();
    holder->raceTimeAsSeconds->ApplyChange(deltaTime);
    // The clock runs on until the screens begin and the time left stays negative meanwhile, so the
    // flag is what keeps the event from being sent on each of those frames.
    if (countBackwards && taken < 0.0f && !isRaceOverEventSent) {
        isRaceOverEventSent = true;
        const CarSystem::CarDatabase_SO* car = holder->SelectedCarDatabase();
        RaceEvents::RaceIsOverForCar(car != nullptr ? car->RuntimeTransform() : nullptr,
                                     holder->raceTimeAsSeconds);
    }
}

} // namespace Zentavo::InGameSystem
