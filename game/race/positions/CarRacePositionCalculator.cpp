/*
 * Keeps one entry per spawned car and sorts the entries into places. Spawn events add entries, the
 * race start ranks them by distance to the next checkpoint, and each checkpoint pass updates a
 * car's progress and sorts again. At the race end, missing finish times are estimated and the
 * entries are sorted by time instead. The index in positions is the basis of the place, so each
 * sort is followed by PublishPlaces, which writes the places back and updates the shared
 * myPosition.
 */
#include "game/race/positions/CarRacePositionCalculator.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/CheckPoints_Base.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/IKarvoProxy.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zentavo::InGameSystem {

namespace {

using CarEvents = CarSystem::EventManager;
using RaceEvents = Events::EventManager;

const ActiveRaceVariablesHolder_SO* Holder() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    return registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
}

// A total order on finish times: NaN counts as never finishing.
float SortKey(float time) {
    // NaN compares false with everything, which would break the strict weak ordering
    // std::stable_sort requires. As infinity it sorts behind each finite time.
    return std::isnan(time) ? std::numeric_limits<float>::infinity() : time;
}

} // namespace

float CarRacePositionCalculator::CarPosition::FinishTimeValue() const {
    return finishTime != nullptr ? finishTime->Value : 0.0f;
}

int CarRacePositionCalculator::PlayerPosition() const {
    // Places start at 1, so 0 tells the caller that no position variable is set.
    return myPosition != nullptr ? myPosition->Value : 0;
}

void CarRacePositionCalculator::FirstInit() {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    // A missing race counts as one without opponents. The flag makes OnEnableInit and
    // OnDisableInit return early, so no events arrive and the list stays empty.
    skipInit = race == nullptr || race->AICarHolderList().empty();
    positions.clear();
    counter = 0;
    // Alone on the track the player is first; with a field the spawn reports set it.
    if (myPosition != nullptr) {
        myPosition->Value = 1;
    }
}

void CarRacePositionCalculator::OnEnableInit() {
    MonoInit_Base::OnEnableInit();
    // Must come after the base call, whose first run triggers FirstInit and so decides skipInit.
    if (skipInit) {
        return;
    }
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    opponent = race != nullptr ? race->GetObjectiveByType<Objective::BeatOpponentObjective>() : nullptr;
    CarEvents::OnAICarSpawned.Subscribe(this, &CarRacePositionCalculator::EventManager_OnAICarSpawned);
    CarEvents::OnPlayerCarSpawned.Subscribe(this,
                                            &CarRacePositionCalculator::EventManager_OnPlayerCarSpawned);
    RaceEvents::OnRaceEnd.Subscribe(this, &CarRacePositionCalculator::OnRaceEnd);
    RaceEvents::OnCheckPointPassed.Subscribe(this,
                                             &CarRacePositionCalculator::EventManager_OnCheckPointPassed);
    RaceEvents::OnRaceStarted.Subscribe(this, &CarRacePositionCalculator::EventManager_OnRaceStarted);
    RaceEvents::OnCheckPointFoundByRaycast.Subscribe(
        this, &CarRacePositionCalculator::EventManager_OnCheckPointFoundByRaycast);
    // Keeps the pointer, not the value, so the checkpoint handler sees the flag change during the
    // race. A null pointer is treated there as a race that has not ended.
    isRaceEnded = holder != nullptr ? holder->isRaceEnded : nullptr;
}

void CarRacePositionCalculator::OnDisableInit() {
    if (skipInit) {
        // FirstInit alone sets skipInit, so this test matches the one in OnEnableInit and only
        // subscriptions that were made are removed.
        return;
    }
    CarEvents::OnAICarSpawned.Unsubscribe(this, &CarRacePositionCalculator::EventManager_OnAICarSpawned);
    CarEvents::OnPlayerCarSpawned.Unsubscribe(this,
                                              &CarRacePositionCalculator::EventManager_OnPlayerCarSpawned);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &CarRacePositionCalculator::OnRaceEnd);
    RaceEvents::OnCheckPointPassed.Unsubscribe(this,
                                               &CarRacePositionCalculator::EventManager_OnCheckPointPassed);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &CarRacePositionCalculator::EventManager_OnRaceStarted);
    RaceEvents::OnCheckPointFoundByRaycast.Unsubscribe(
        this, &CarRacePositionCalculator::EventManager_OnCheckPointFoundByRaycast);
}

void CarRacePositionCalculator::EventManager_OnPlayerCarSpawned(Interface::IKarvoProxy* proxy) {
    if (proxy == nullptr) {
        return;
    }
    CarPosition entry;
    entry.carTransform = proxy->carTransform();
    entry.isPlayerCar = true;
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    // Without live values the entry is still added and takes part in the running order, but it has
    // no finish time to read or fill.
    if (const auto* live = registry != nullptr ? registry->PlayerActiveCarKarvoValuesHolder() : nullptr) {
        entry.finishTime = live->raceFinishTime;
    }
    AddPositions(entry);
}

void CarRacePositionCalculator::EventManager_OnAICarSpawned(Interface::IKarvoProxy* proxy) {
    // A dynamic_cast of a null pointer gives null, so this one test covers both a missing proxy
    // and one that is not an AI driver's.
    const auto* ai = dynamic_cast<const KARVOTranslator::AIKarvoProxyController*>(proxy);
    if (ai == nullptr) {
        return;
    }
    CarPosition entry;
    entry.carTransform = proxy->carTransform();
    entry.aiIndex = ai->AIIndex();
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    if (registry != nullptr) {
        const auto& seats = registry->AIActiveCarKarvoValuesHolderList();
        const int seat = ai->AIIndex();
        // The seat comes from the AI driver, so it is checked against both ends of the list and
        // for an empty slot before use.
        if (seat >= 0 && static_cast<std::size_t>(seat) < seats.size() && seats[seat] != nullptr) {
            entry.finishTime = seats[static_cast<std::size_t>(seat)]->raceFinishTime;
        }
    }
    AddPositions(entry);
}

// Until the race starts the player's place is shown as the number of cars so far: with the player
// and three opponents spawned it reads 4. SetInitialPositions and CalculatePositions then replace
// it with a real place.
void CarRacePositionCalculator::AddPositions(CarPosition position) {
    positions.push_back(position);
    if (myPosition != nullptr) {
        myPosition->Value = static_cast<int>(positions.size());
    }
    EventManager::UpdatePositionTexts();
}

const CarRacePositionCalculator::CarPosition* CarRacePositionCalculator::EntryOfSeat(int aiIndex) const {
    // The player's entry carries aiIndex -1, so negative seats are never looked up.
    if (aiIndex < 0) {
        return nullptr;
    }
    for (const CarPosition& entry : positions) {
        if (!entry.isPlayerCar && entry.aiIndex == aiIndex) {
            return &entry;
        }
    }
    return nullptr;
}

// Returns 0 when there is no registry or no chain of the expected type. CalculateAIFinishTimes
// uses the result as the full race distance.
int CarRacePositionCalculator::TotalCheckpointCount() const {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const auto* chain = registry != nullptr
                            ? dynamic_cast<const CheckPoints_Base*>(registry->StandardCheckPointColliders())
                            : nullptr;
    return chain != nullptr ? chain->CheckPointColliders().TotalCheckpointCount() : 0;
}

// The distances must be stored first, because CalculatePositions uses them to break the tie
// between cars that have passed nothing yet.
void CarRacePositionCalculator::EventManager_OnRaceStarted() {
    SetInitialPositions();
    CalculatePositions();
}

void CarRacePositionCalculator::SetInitialPositions() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const auto* chain = registry != nullptr
                            ? dynamic_cast<const CheckPoints_Base*>(registry->StandardCheckPointColliders())
                            : nullptr;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        CarPosition& entry = positions[k];
        const engine::Transform* car = entry.carTransform.get();
        const engine::Transform* next =
            chain != nullptr ? chain->CheckPointColliders().GetCheckPointTransformByIndexWithLoop(
                                   entry.carLastCheckPointIndex + 1)
                             : nullptr;
        // Before the start this field holds the squared distance to the next checkpoint rather
        // than an arrival number; smaller ranks ahead in both uses. The square root is not needed
        // for comparing. The cast drops the fraction, so 5.5 units away gives 30.25 and is stored
        // as 30. A missing transform gives 0.
        entry.checkPointJoinIndex =
            car != nullptr && next != nullptr
                ? static_cast<long long>((car->position() - next->position()).sqrMagnitude())
                : 0;
        // A provisional place in spawn order, overwritten once CalculatePositions has sorted.
        entry.MyPosition = static_cast<int>(k) + 1;
        if (entry.isPlayerCar && myPosition != nullptr) {
            myPosition->Value = entry.MyPosition;
        }
    }
}

CarRacePositionCalculator::CarPosition* CarRacePositionCalculator::EntryOf(const engine::Transform* car) {
    for (CarPosition& entry : positions) {
        // The null test keeps a null car from matching an entry whose own reference is null.
        if (car != nullptr && entry.carTransform.get() == car) {
            return &entry;
        }
    }
    return nullptr;
}

void CarRacePositionCalculator::EventManager_OnCheckPointPassed(engine::Transform* car, int index) {
    // Progress is frozen once the race has ended, since the finish-time estimates are based on it.
    if (isRaceEnded != nullptr && isRaceEnded->Value) {
        return;
    }
    if (CarPosition* entry = EntryOf(car)) {
        entry->carLastCheckPointIndex = index;
        // The counter rises with each recorded pass across the whole field, so of two cars at the
        // same checkpoint the one with the lower number got there first. An unknown car uses up no
        // number.
        entry->checkPointJoinIndex = counter;
        ++counter;
    }
    CalculatePositions();
}

void CarRacePositionCalculator::EventManager_OnCheckPointFoundByRaycast(engine::Transform* car, int index) {
    // Raycast hits count as ordinary passes, but a transform without an entry is dropped here and
    // triggers no new sort.
    if (EntryOf(car) != nullptr) {
        EventManager_OnCheckPointPassed(car, index);
    }
}

void CarRacePositionCalculator::CalculatePositions() {
    // Higher checkpoint first, then lower join number. With A at checkpoint 5 and join 12, B at 5
    // and join 9, and C at 4 and join 3, the order is B, A, C. The stable sort leaves cars equal
    // in both values in their previous order.
    std::stable_sort(positions.begin(), positions.end(), [](const CarPosition& a, const CarPosition& b) {
        if (a.carLastCheckPointIndex != b.carLastCheckPointIndex) {
            return a.carLastCheckPointIndex > b.carLastCheckPointIndex;
        }
        return a.checkPointJoinIndex < b.checkPointJoinIndex;
    });
    PublishPlaces();
    EventManager::UpdatePositionTexts();
}

// Expects positions to be sorted already: index 0 becomes place 1. Call it after each reorder, or
// MyPosition and the shared variable keep the old places.
void CarRacePositionCalculator::PublishPlaces() {
    for (std::size_t k = 0; k < positions.size(); ++k) {
        positions[k].MyPosition = static_cast<int>(k) + 1;
        if (positions[k].isPlayerCar && myPosition != nullptr) {
            myPosition->Value = positions[k].MyPosition;
        }
    }
}

void CarRacePositionCalculator::OnRaceEnd() {
    CalculateAIFinishTimes();
}

float CarRacePositionCalculator::CalculateFinishTime(float time, int checkPointIndex, int total) {
    // An index of 0 would divide by zero, and a NaN time would spread into the result, so both
    // become infinity and rank last.
    if (checkPointIndex <= 0 || std::isnan(time)) {
        return std::numeric_limits<float>::infinity();
    }
    // Assumes the average pace so far holds to the end: 60 seconds at checkpoint 8 of 10 gives 60
    // / 8 * 10 = 75 seconds.
    return time / static_cast<float>(checkPointIndex) * static_cast<float>(total);
}

void CarRacePositionCalculator::CalculateAIFinishTimes() {
    float playerTime = 0.0f;
    // The player's time is read in a pass of its own because the player's entry can stand anywhere
    // in the order, and the estimates below depend on it.
    for (const CarPosition& entry : positions) {
        if (entry.isPlayerCar) {
            playerTime = entry.FinishTimeValue();
        }
    }
    const int total = TotalCheckpointCount();
    for (CarPosition& entry : positions) {
        // Written as a negated comparison so that NaN also counts as having no time; a plain "<=
        // 0" would let it through. Times above 0 are kept as they are.
        if (entry.finishTime != nullptr && !(entry.finishTime->Value > 0.0f)) {
            entry.finishTime->Value = CalculateFinishTime(playerTime, entry.carLastCheckPointIndex, total);
        }
    }
    SetPositionsByTime();
}

// Infinite times go to the back, so 75, infinity and 70 end up as 70, 75, infinity. Cars with
// equal times keep the running order they had before, because the sort is stable.
void CarRacePositionCalculator::SetPositionsByTime() {
    std::stable_sort(positions.begin(), positions.end(), [](const CarPosition& a, const CarPosition& b) {
        return SortKey(a.FinishTimeValue()) < SortKey(b.FinishTimeValue());
    });
    PublishPlaces();
}

} // namespace Zentavo::InGameSystem
