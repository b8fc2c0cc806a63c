/*
 * Answers questions about a race from its designer data: whether it is won, what it may reward,
 * which track it uses and how its opponents rank. SetRaceCategory ties a race to its list, and
 * GetResourceName depends on that tie for the class and category. The two concrete races differ
 * only in how they supply a track.
 */
#include "game/catalogue/races/Race_SO_Base.h"

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <algorithm>

namespace Zentavo::CarSystem {

std::string Race_SO_Base::GetResourceName() const {
    // A race not yet tied to a list has no class or category to name, so its name is empty.
    if (raceCategoryListHolder == nullptr) {
        return {};
    }
    const std::string className(Common::EnumName(raceCategoryListHolder->CarClass()));
    const auto& nameKeys = CarSystemConstantsHolder_SO::Instance()->RaceConstants().categoryNameKeys;
    const auto key = nameKeys.find(raceCategoryListHolder->RaceCategory());
    return className + " " + Common::LocalizationHelper::GetTranslation("CLASS") + " " +
           (key == nameKeys.end() ? std::string() : key->second);
}

Common::RewardList Race_SO_Base::GetRewards() const {
    Common::RewardList list;
    list.reserve(rewards.size());
    for (const Common::PotentialReward& potential : rewards) {
        list.push_back(potential.Reward());
    }
    return list;
}

bool Race_SO_Base::IsAllObjectivesSuccess() const {
    return std::all_of(objectives.begin(), objectives.end(), [](ObjectiveBase* objective) {
        // A null entry counts as met, so it cannot block a win. AchievedControl is asked directly,
        // which neither updates the stored state nor raises OnObjectiveStateChanged as
        // CheckIfAchieved would.
        return objective == nullptr || objective->AchievedControl();
    });
}

void Race_SO_Base::SortAICarsByUpgradeLevel() {
    const auto points = [](const AICarHolder& holder) {
        const CarDatabase_SO* car = holder.CarDatabase();
        // Points are cut to whole numbers, so 412.9 and 412.2 both compare as 412. A holder
        // without a car counts as 0 and ranks below those with positive points.
        return car == nullptr ? 0 : static_cast<int>(car->GetCarUpgradeVariablesHolder().GetVehiclePoint());
    };
    std::sort(aICarHolderList.begin(), aICarHolderList.end(),
              [&](const AICarHolder& a, const AICarHolder& b) { return points(a) > points(b); });
}

void Race_SO_Base::SetRaceCategory(RaceCategoryListHolder_SO* list, int index) {
    // Only the race's side of the tie is set; the race is not added to the list's raceSOList.
    raceCategoryListHolder = list;
    raceIndex = index;
}

// raceDifficulty is not described, so it stays EASY until SetRaceDifficulty is called.
void Race_SO_Base::Describe(engine::reflect::Describer<Race_SO_Base>& d) {
    d.Field("raceType", "", &Race_SO_Base::raceType);
    d.Field("rewards", "", &Race_SO_Base::rewards);
    d.Field("entryPrices", "", &Race_SO_Base::entryPrices);
    d.Field("objectives", "", &Race_SO_Base::objectives);
    d.Field("aICarHolderList", "", &Race_SO_Base::aICarHolderList);
    d.Field("raceCategoryListHolder", "", &Race_SO_Base::raceCategoryListHolder);
    d.Field("raceIndex", "", &Race_SO_Base::raceIndex);
    d.Field("requirements", "", &Race_SO_Base::requirements);
}

void Race_SO::Describe(engine::reflect::Describer<Race_SO>& d) {
    d.Base<Race_SO_Base>();
    d.Field("track", "", &Race_SO::track);
}

// Two calls can return different tracks, so a caller that needs one track throughout must keep the
// first result.
Track_SO* RandomTrack_Race_SO::Track() const {
    if (trackList.empty()) {
        engine::Debug::LogError("race \"" + name + "\" has no track to draw");
        return nullptr;
    }
    // The indexing relies on Range leaving out its upper bound: with 3 tracks it may give 0, 1 or
    // 2.
    return trackList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(trackList.size())))];
}

void RandomTrack_Race_SO::Describe(engine::reflect::Describer<RandomTrack_Race_SO>& d) {
    d.Base<Race_SO_Base>();
    d.Field("trackList", "", &RandomTrack_Race_SO::trackList);
}

} // namespace Zentavo::CarSystem
