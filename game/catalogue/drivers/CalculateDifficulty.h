#pragma once

#include "game/catalogue/drivers/DynamicDifficulty.h"
#include "game/foundation/common/CarEnums.h"

// The difficulty class a race button shows: how far the opponents' average upgrade level stands above
// the player's car, in classes of EASY up to -0.3, NORMAL up to 0.4, HARD up to 2.2 and EXTREME above
// (each bound belongs to the lower class). Daily-delivery and sponsored races are classed from their
// category's rule alone, since the player races them in a car the race picks; any other race needs
// the player's car and is LOCKED without one.

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class RaceCategoryListHolder_SO;

// The difficulty classification; see the banner above.
class CalculateDifficulty {
public:
    // The class of (target - player).
    static Common::Difficulty InternalCalculate(float playerCarUpgradeLevel, float targetUpgradeLevel);
    // The class of a level difference.
    static Common::Difficulty Classify(float difference);

    // playerCar may be null. A rule that draws at random (around the car) may give another class on
    // the next call.
    static Common::Difficulty Calculate(const CarDatabase_SO* playerCar,
                                        const RaceCategoryListHolder_SO& raceCategoryListHolder,
                                        const CategoryDifficultyTypes& categoryDifficultyTypes);
    // From the middle of an around-the-car rule's range, less one level; LOCKED for any other rule or
    // none.
    static Common::Difficulty
    CalculateForSponsoredAndDailyCarDelivery(const RaceCategoryListHolder_SO& raceCategoryListHolder,
                                             const CategoryDifficultyTypes& categoryDifficultyTypes);

    // The category's rule, or nullptr.
    static const DynamicDifficulty* FindRule(const CategoryDifficultyTypes& categoryDifficultyTypes,
                                             RaceCategory category);
};

} // namespace Zentavo::CarSystem
