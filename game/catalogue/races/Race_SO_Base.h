#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/races/AICarHolder.h"
#include "game/catalogue/unlock/RequirementAndLogicalOperator.h"
#include "game/economy/currency/Currency.h"
#include "game/economy/store/ICardResource.h"
#include "game/economy/store/PotentialReward.h"
#include "game/foundation/common/CarEnums.h"

#include <memory>
#include <string>
#include <vector>

// Races: designer data on what a race is (its race type, its track, what it costs to enter, what it
// may reward, the objectives that decide a win, the opponents) and where it stands in its race list.
// The race screens copy the chosen race and its track into the active-race holder.

namespace Zentavo::CarSystem {

class ObjectiveBase;
class RaceCategoryListHolder_SO;
class Track_SO;

// The base of a race; see the banner above. A race is a place where cards are won.
class Race_SO_Base : public engine::DataAsset, public Common::ICardResource {
public:
    Common::RaceType raceType = Common::RaceType::DRIFT;
    std::vector<Common::PotentialReward> rewards;
    StoreSystem::CurrencyList entryPrices;
    std::vector<ObjectiveBase*> objectives;
    std::vector<AICarHolder> aICarHolderList;
    RaceCategoryListHolder_SO* raceCategoryListHolder = nullptr;
    int raceIndex = 0;
    // What the player's car must be to enter.
    RequirementAndLogicalOperator requirements;

    Common::RaceType RaceType() const { return raceType; }
    const StoreSystem::CurrencyList& EntryPrices() const { return entryPrices; }
    const std::vector<ObjectiveBase*>& Objectives() const { return objectives; }
    std::vector<AICarHolder>& AICarHolderList() { return aICarHolderList; }
    const std::vector<AICarHolder>& AICarHolderList() const { return aICarHolderList; }
    RaceCategoryListHolder_SO* RaceCategoryListHolder() const { return raceCategoryListHolder; }
    int RaceIndex() const { return raceIndex; }
    Common::Difficulty RaceDifficulty() const { return raceDifficulty; }
    void SetRaceDifficulty(Common::Difficulty difficulty) { raceDifficulty = difficulty; }

    // "<class> <translated CLASS> <category name key>".
    std::string GetResourceName() const override;
    // The rewards the race may hand out, in order; their chances are not applied.
    Common::RewardList GetRewards() const override;
    // The track to race on; nullptr when the race has none.
    virtual Track_SO* Track() const = 0;

    // True when every objective is met, the first unmet one ending the test; true with no objectives.
    bool IsAllObjectivesSuccess() const;
    // The first objective of that kind, or nullptr.
    template <class T> T* GetObjectiveByType() const {
        for (ObjectiveBase* objective : objectives) {
            if (auto* typed = dynamic_cast<T*>(objective)) {
                return typed;
            }
        }
        return nullptr;
    }
    // Highest whole vehicle points first; cars whose points differ by less than one keep no set order.
    void SortAICarsByUpgradeLevel();
    void SetRaceCategory(RaceCategoryListHolder_SO* list, int index);

    static void Describe(engine::reflect::Describer<Race_SO_Base>& d);

private:
    Common::Difficulty raceDifficulty = Common::Difficulty::EASY;
};

// A race on one track.
class Race_SO : public Race_SO_Base {
public:
    Track_SO* track = nullptr;

    Track_SO* Track() const override { return track; }

    static void Describe(engine::reflect::Describer<Race_SO>& d);
};

// A race on a track drawn anew, from the shared generator, on every read of Track.
class RandomTrack_Race_SO : public Race_SO_Base {
public:
    std::vector<Track_SO*> trackList;

    // nullptr when the list is empty.
    Track_SO* Track() const override;

    static void Describe(engine::reflect::Describer<RandomTrack_Race_SO>& d);
};

} // namespace Zentavo::CarSystem
