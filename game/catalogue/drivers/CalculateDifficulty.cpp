/*
 * Turns a race list and the player's car into a difficulty class by finding a target upgrade level
 * and classing its distance from the player's level. The target comes from the category's rule if
 * there is one, else from the first opponent's car. Two categories branch off early and are
 * classed from the rule's range without looking at the player's car. Both ways end in Classify, so
 * the bounds are applied in one place.
 */
#include "game/catalogue/drivers/CalculateDifficulty.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnCar.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"

namespace Zentavo::CarSystem {

using Common::Difficulty;

namespace {

// The first opponent's car of the list's active race, or nullptr.
const CarDatabase_SO* FirstOpponentCar(const RaceCategoryListHolder_SO& list) {
    // A null car in the first holder is passed on as it is; Calculate treats it like a missing
    // opponent.
    const Race_SO_Base* race = list.ActiveRace();
    if (race == nullptr || race->AICarHolderList().empty()) {
        return nullptr;
    }
    return race->AICarHolderList().front().CarDatabase();
}

} // namespace

// The bounds are tested in rising order, so each test may assume the lower classes are ruled out.
// A difference that is not a number fails every comparison and comes out as EXTREME.
Difficulty CalculateDifficulty::Classify(float difference) {
    if (difference <= RaceConstants_SO::easyDifficulty) {
        return Difficulty::EASY;
    }
    if (difference <= RaceConstants_SO::normalDifficulty) {
        return Difficulty::NORMAL;
    }
    if (difference <= RaceConstants_SO::hardDifficulty) {
        return Difficulty::HARD;
    }
    return Difficulty::EXTREME;
}

// A player at 4.5 against a target of 5.5 gives a difference of 1.0, which is above 0.4 and within
// 2.2, so HARD. A target below the player gives a negative difference.
Difficulty CalculateDifficulty::InternalCalculate(float playerCarUpgradeLevel, float targetUpgradeLevel) {
    return Classify(targetUpgradeLevel - playerCarUpgradeLevel);
}

const DynamicDifficulty* CalculateDifficulty::FindRule(const CategoryDifficultyTypes& categoryDifficultyTypes,
                                                       RaceCategory category) {
    const auto found = categoryDifficultyTypes.find(category);
    return found != categoryDifficultyTypes.end() ? found->second.get() : nullptr;
}

Difficulty CalculateDifficulty::Calculate(const CarDatabase_SO* playerCar,
                                          const RaceCategoryListHolder_SO& raceCategoryListHolder,
                                          const CategoryDifficultyTypes& categoryDifficultyTypes) {
    const RaceCategory category = raceCategoryListHolder.RaceCategory();
    // Tested before the null check on the player's car, so these two categories get a class even
    // when no car is given.
    if (category == RaceCategory::Daily_Car_Delivery || category == RaceCategory::Sponsored_Race) {
        return CalculateForSponsoredAndDailyCarDelivery(raceCategoryListHolder, categoryDifficultyTypes);
    }
    if (playerCar == nullptr) {
        return Difficulty::LOCKED;
    }
    const float player = DynamicDifficulty::AverageUpgradeLevel(*playerCar);
    // Starting from the player's own level makes the difference 0 when neither a rule nor an
    // opponent's car is found, which is classed NORMAL.
    float target = player;
    if (const DynamicDifficulty* rule = FindRule(categoryDifficultyTypes, category)) {
        target = static_cast<float>(rule->GetTargetAverageUpgradeLevel(raceCategoryListHolder, *playerCar));
    } else if (const CarDatabase_SO* opponent = FirstOpponentCar(raceCategoryListHolder)) {
        target = DynamicDifficulty::AverageUpgradeLevel(*opponent);
    }
    return InternalCalculate(player, target);
}

Difficulty CalculateDifficulty::CalculateForSponsoredAndDailyCarDelivery(
    const RaceCategoryListHolder_SO& raceCategoryListHolder,
    const CategoryDifficultyTypes& categoryDifficultyTypes) {
    // The cast of a null rule is null as well, so one test covers both a missing rule and a rule
    // of another kind.
    const auto* rule = dynamic_cast<const DynamicDifficultyBasedOnCar*>(
        FindRule(categoryDifficultyTypes, raceCategoryListHolder.RaceCategory()));
    if (rule == nullptr) {
        return Difficulty::LOCKED;
    }
    // A range of 1 to 4 has its middle at 2.5, less one level gives 1.5, which is HARD. The result
    // is already a difference, so it goes straight to Classify.
    const double middle = (rule->MINUpgradeRange() + rule->MAXUpgradeRange()) * 0.5 - 1.0;
    return Classify(static_cast<float>(middle));
}

} // namespace Zentavo::CarSystem
