/*
 * Turns a list's progress counters into its active race, its cash rewards and its default state.
 * ActiveRace goes through GetActiveRaceIndex and checks the result against the list before reading
 * raceSOList, so finished and empty lists need no special case in callers. The money-grinder list
 * scales the base reward by the progress of another list, found through AllRaceListHolders_SO. The
 * IsDefault and SetToDefaultValues overrides call their base version first and then deal with the
 * fields of their own class.
 */
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"

#include "engine/log/Debug.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/events/CommonEventManager.h"

#include <algorithm>

namespace Zentavo::CarSystem {

int RaceCategoryListHolder_SO::GetActiveRaceIndex() const {
    if (isProgressable) {
        return activeRaceIndex;
    }
    // The divisor is at least 1, so an empty list gives 0 instead of dividing by zero. With 3
    // races, a counter of 7 gives 7 % 3 = 1, the second race.
    return activeRaceIndex % std::max(RaceCount(), 1);
}

Race_SO_Base* RaceCategoryListHolder_SO::ActiveRace() const {
    const int index = GetActiveRaceIndex();
    // A finished progressable list has an index at or past the count, and an empty repeating list
    // has index 0 with count 0. The lower bound matters because SetRaceIndex takes any int and %
    // keeps the sign of a negative one.
    if (index < 0 || index >= RaceCount()) {
        return nullptr;
    }
    return raceSOList[static_cast<std::size_t>(index)];
}

bool RaceCategoryListHolder_SO::IsActiveRaceAvailableWithCar(const CarDatabase_SO& car) const {
    const Race_SO_Base* race = ActiveRace();
    return race != nullptr && race->RaceType() == car.RaceType();
}

float RaceCategoryListHolder_SO::GetCashRewardValue(int stage, bool isWin) const {
    // The lookup is given stage + 1, so the first race, stage 0, is asked for as 1.
    return CarSystemConstantsHolder_SO::Instance()->CashConstants().GetRaceCategoryReward(
        carClass, raceCategory, stage + 1, isWin);
}

bool RaceCategoryListHolder_SO::IsDefault() const {
    return RaceCategory_SO_Base::IsDefault() && activeRaceIndex == 0 && raceFinishCount == 0 &&
           racePlayCount == 0 && lastPlayedIndex == -1;
}

void RaceCategoryListHolder_SO::SetToDefaultValues() {
    RaceCategory_SO_Base::SetToDefaultValues();
    activeRaceIndex = 0;
    raceFinishCount = 0;
    racePlayCount = 0;
    lastPlayedIndex = -1;
}

void RaceCategoryListHolder_SO::Describe(engine::reflect::Describer<RaceCategoryListHolder_SO>& d) {
    d.Base<RaceCategory_SO_Base>();
    d.Field("aIDynamicCreatedProperties", "", &RaceCategoryListHolder_SO::aIDynamicCreatedProperties);
    d.Field("isProgressable", "", &RaceCategoryListHolder_SO::isProgressable);
    d.Field("showCompletedRaceCards", "", &RaceCategoryListHolder_SO::showCompletedRaceCards);
    d.Field("raceSOList", "", &RaceCategoryListHolder_SO::raceSOList);
    // These short keys are the save format given in the header; they must stay as they are for
    // saved progress to be found again.
    d.Field("activeRaceIndex", "ari", &RaceCategoryListHolder_SO::activeRaceIndex);
    d.Field("raceFinishCount", "rfc", &RaceCategoryListHolder_SO::raceFinishCount);
    d.Field("racePlayCount", "rpc", &RaceCategoryListHolder_SO::racePlayCount);
    // The -1 has to agree with the member's initial value, IsDefault and SetToDefaultValues, or an
    // untouched list would no longer count as default.
    d.Field("lastPlayedIndex", "lpi", &RaceCategoryListHolder_SO::lastPlayedIndex).Default(-1);
}

void MoneyGrinderRaceCategoryListHolder_SO::SetActiveRaceType(Common::RaceType raceType) {
    // Null entries never match but still take up a position, so the index found is valid for
    // raceSOList. In a list of drift, null, drag, asking for DRAG gives 2.
    const auto found =
        std::find_if(raceSOList.begin(), raceSOList.end(), [raceType](const Race_SO_Base* race) {
            return race != nullptr && race->RaceType() == raceType;
        });
    if (found != raceSOList.end()) {
        activeRaceIndex = static_cast<int>(found - raceSOList.begin());
    }
}

namespace {

// A race type without a case of its own counts towards the street series.
RaceCategory SeriesOf(Common::RaceType raceType) {
    switch (raceType) {
    case Common::RaceType::DRIFT:
        return RaceCategory::Drift_Series;
    case Common::RaceType::DRAG:
        return RaceCategory::Drag_Series;
    default:
        return RaceCategory::Street_Series;
    }
}

} // namespace

float MoneyGrinderRaceCategoryListHolder_SO::GetCashRewardValue(int stage, bool isWin) const {
    const float baseReward = RaceCategoryListHolder_SO::GetCashRewardValue(stage, isWin);
    // The stage is checked here because the race is read for its type, which selects the series;
    // the base reward never touches raceSOList.
    if (stage < 0 || stage >= RaceCount() || raceSOList[static_cast<std::size_t>(stage)] == nullptr) {
        engine::Debug::LogError("\"" + name + "\" has no race at stage " + std::to_string(stage) +
                                "; its reward is paid without the series bonus");
        return baseReward;
    }
    const CarSystem::RaceCategory series = SeriesOf(raceSOList[static_cast<std::size_t>(stage)]->RaceType());
    const RaceCategoryListHolder_SO* seriesList =
        AllRaceListHolders_SO::Instance()->FindCategory(carClass, series);
    // A missing or empty series leaves progress at 0, and the multiplier is still evaluated there
    // instead of being skipped.
    float progress = 0.0f;
    if (seriesList == nullptr) {
        engine::Debug::LogError("\"" + name + "\" has no " + Common::EnumToString(series) +
                                " list of its class");
    } else if (seriesList->RaceCount() > 0) {
        // The casts keep the fraction: index 3 of 12 races gives 0.25, where integer division
        // would give 0. A progressable series just finished gives 12 / 12 = 1.
        progress = static_cast<float>(seriesList->GetActiveRaceIndex()) /
                   static_cast<float>(seriesList->RaceCount());
    }
    const CashConstants_SO& cash = CarSystemConstantsHolder_SO::Instance()->CashConstants();
    return cash.MoneyGrinderCashMultiplierBySeries().Evaluate(progress) * baseReward;
}

void MoneyGrinderRaceCategoryListHolder_SO::Describe(
    engine::reflect::Describer<MoneyGrinderRaceCategoryListHolder_SO>& d) {
    d.Base<RaceCategoryListHolder_SO>();
}

std::string TimeLimitedRaceCategoryListHolder_SO::timerID() const {
    return "tlrc" + std::to_string(Common::EnumToInt(raceCategory));
}

std::shared_ptr<Common::UnbiasedTimerObject>
TimeLimitedRaceCategoryListHolder_SO::UnbiasedTimerObject() const {
    if (unbiasedTimerObject != nullptr) {
        return unbiasedTimerObject;
    }
    // The timer found here is not stored, so asking for it does not change what IsDefault reports.
    return Common::EventManager::GetUnbiasedTimer(timerID());
}

bool TimeLimitedRaceCategoryListHolder_SO::IsDefault() const {
    // A stock that is not at its default keeps the list non-default even straight after
    // SetToDefaultValues, which leaves the stock alone.
    return RaceCategoryListHolder_SO::IsDefault() && unbiasedTimerObject == nullptr &&
           (stock_SO == nullptr || stock_SO->IsDefault());
}

// The stock is an item of the store variables, which reset it themselves: resetting the race lists
// (as every load of them does) must not refill what the player spent of it.
void TimeLimitedRaceCategoryListHolder_SO::SetToDefaultValues() {
    RaceCategoryListHolder_SO::SetToDefaultValues();
    // This only drops the list's own reference; UnbiasedTimerObject then falls back to the event
    // manager.
    unbiasedTimerObject.reset();
}

void TimeLimitedRaceCategoryListHolder_SO::Describe(
    engine::reflect::Describer<TimeLimitedRaceCategoryListHolder_SO>& d) {
    d.Base<RaceCategoryListHolder_SO>();
    d.Field("unbiasedTimerObject", "ut", &TimeLimitedRaceCategoryListHolder_SO::unbiasedTimerObject);
    d.Field("stock_SO", "ss", &TimeLimitedRaceCategoryListHolder_SO::stock_SO);
}

void RandomCarRaceCategoryListHolder_SO::SetPlayerCarToRaceWithInThisRace(
    std::unique_ptr<CarDatabase_SO> car) {
    // Replacing the car releases the list's hold on the previous one, so a raw pointer read
    // earlier from PlayerCarToRaceWithInThisRace must not be used after this call. Passing null
    // leaves the list without a car.
    playerCarToRaceWithInThisRace = std::move(car);
}

void RandomCarRaceCategoryListHolder_SO::Describe(
    engine::reflect::Describer<RandomCarRaceCategoryListHolder_SO>& d) {
    // The lent car is not among the described fields; it reaches the list through
    // SetPlayerCarToRaceWithInThisRace.
    d.Base<TimeLimitedRaceCategoryListHolder_SO>();
}

} // namespace Zentavo::CarSystem
