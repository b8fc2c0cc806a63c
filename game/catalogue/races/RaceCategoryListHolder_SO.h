#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/races/RaceCategory_SO_Base.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>
#include <string>
#include <vector>

// Race lists: the ordered races of one category for one car class, with the player's progress
// through them, saved as {"id","ul","ari","rfc","rpc","lpi"} (time-limited lists add "ut" and "ss").
//
// On a progressable list (Career, the series) activeRaceIndex counts the wins of the active race and
// the list is finished when it reaches the race count; on any other list it keeps growing and every
// read wraps it, so the races repeat. A list stays in the save as long as it holds any progress,
// unlocked or not: locking a list again never loses its counters or its countdown.

namespace Zentavo::Common {
class Stock_SO;
}

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class Race_SO_Base;

// One race list with the player's progress; see the banner above.
class RaceCategoryListHolder_SO : public RaceCategory_SO_Base {
public:
    int GetActiveRaceIndex() const;
    // The race at the active index; nullptr on a finished or empty list.
    Race_SO_Base* ActiveRace() const;
    int RaceCount() const { return static_cast<int>(raceSOList.size()); }
    int RaceWinCount() const { return activeRaceIndex; }
    int RaceFinishCount() const { return raceFinishCount; }
    int RacePlayCount() const { return racePlayCount; }
    int LastPlayedIndex() const { return lastPlayedIndex; }
    bool IsProgressable() const { return isProgressable; }
    bool ShowCompletedRaceCards() const { return showCompletedRaceCards; }
    const std::vector<Race_SO_Base*>& RaceSoList() const { return raceSOList; }
    CarSystem::AIDynamicCreatedProperties AIDynamicCreatedProperties() const {
        return aIDynamicCreatedProperties;
    }

    void SetNextRace() { ++activeRaceIndex; }
    void SetRaceIndex(int index) { activeRaceIndex = index; }
    void IncreaseRacePlayCount() { ++racePlayCount; }
    void IncreaseRaceFinishCount() { ++raceFinishCount; }
    // One step up, whatever the index of the race started.
    void SetLastPlayedIndex() { ++lastPlayedIndex; }
    bool IsCategoryFinished() const { return isProgressable && activeRaceIndex >= RaceCount(); }
    bool HasNextRace() const { return isProgressable && activeRaceIndex <= RaceCount() - 1; }

    virtual bool IsActiveRaceAvailableWithCar(const CarDatabase_SO& car) const;
    // The cash of the race at a stage (0 for the first race) for a win or a loss.
    virtual float GetCashRewardValue(int stage, bool isWin) const;
    float GetCurrentRaceRewardValue() const { return GetCashRewardValue(GetActiveRaceIndex(), true); }

    bool IsDefault() const override;
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<RaceCategoryListHolder_SO>& d);

    // Designer data.
    CarSystem::AIDynamicCreatedProperties aIDynamicCreatedProperties = AIDynamicCreatedProperties::None;
    bool isProgressable = false;
    bool showCompletedRaceCards = false;
    std::vector<Race_SO_Base*> raceSOList;

protected:
    int activeRaceIndex = 0;
    int raceFinishCount = 0;
    int racePlayCount = 0;
    int lastPlayedIndex = -1;
};

// The money-grinder list of a class: races of every race type, paying more the further the player is
// in the series of the same class and race type.
class MoneyGrinderRaceCategoryListHolder_SO : public RaceCategoryListHolder_SO {
public:
    // The active race becomes the first race of that type; without one the index stays.
    void SetActiveRaceType(Common::RaceType raceType);
    float GetCashRewardValue(int stage, bool isWin) const override;

    static void Describe(engine::reflect::Describer<MoneyGrinderRaceCategoryListHolder_SO>& d);
};

// A list whose races take a unit of a stock; when the stock runs out a countdown refills it.
class TimeLimitedRaceCategoryListHolder_SO : public RaceCategoryListHolder_SO {
public:
    // "tlrc" and the category's number.
    std::string timerID() const;
    // The list's own countdown, else the running one registered under timerID.
    std::shared_ptr<Common::UnbiasedTimerObject> UnbiasedTimerObject() const;
    void SetUnbiasedTimerObject(std::shared_ptr<Common::UnbiasedTimerObject> timer) {
        unbiasedTimerObject = std::move(timer);
    }
    Common::Stock_SO* Stock_SO() const { return stock_SO; }

    bool IsDefault() const override;
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<TimeLimitedRaceCategoryListHolder_SO>& d);

    Common::Stock_SO* stock_SO = nullptr;

protected:
    std::shared_ptr<Common::UnbiasedTimerObject> unbiasedTimerObject;
};

// A time-limited list whose races lend the player a car, chosen anew every day.
class RandomCarRaceCategoryListHolder_SO : public TimeLimitedRaceCategoryListHolder_SO {
public:
    CarDatabase_SO* PlayerCarToRaceWithInThisRace() const { return playerCarToRaceWithInThisRace.get(); }
    void SetPlayerCarToRaceWithInThisRace(std::unique_ptr<CarDatabase_SO> car);

    static void Describe(engine::reflect::Describer<RandomCarRaceCategoryListHolder_SO>& d);

private:
    std::shared_ptr<CarDatabase_SO> playerCarToRaceWithInThisRace;
};

} // namespace Zentavo::CarSystem
