/*
 * Describes the shared race tables and tuning values to the reflection system, so that they can be
 * set as data instead of in code.
 */
#include "game/catalogue/races/RaceConstants_SO.h"

namespace Zentavo::CarSystem {

// The three difficulty thresholds are static constexpr members and are not described, so changing
// them means editing the header.
void RaceConstants_SO::Describe(engine::reflect::Describer<RaceConstants_SO>& d) {
    d.Field("categoryNameKeys", "", &RaceConstants_SO::categoryNameKeys);
    d.Field("categoryInfoKeys", "", &RaceConstants_SO::categoryInfoKeys);
    d.Field("categoryIcons", "", &RaceConstants_SO::categoryIcons);
    d.Field("brandPlaceHolderCategoryIcons", "", &RaceConstants_SO::brandPlaceHolderCategoryIcons);
    // The float values from here on start at 0 in the class.
    d.Field("upgradeDifferenceMultiplier", "", &RaceConstants_SO::upgradeDifferenceMultiplier);
    d.Field("upgradeDifferenceMaximum", "", &RaceConstants_SO::upgradeDifferenceMaximum);
    d.Field("upgradeDifferenceMinimumUpgradeValue", "",
            &RaceConstants_SO::upgradeDifferenceMinimumUpgradeValue);
    d.Field("maxVPDifferenceForMaxMultiplier", "", &RaceConstants_SO::maxVPDifferenceForMaxMultiplier);
    d.Field("maxMultiplierForMaxVPDifference", "", &RaceConstants_SO::maxMultiplierForMaxVPDifference);
    d.Field("categoryDifficultyTypes", "", &RaceConstants_SO::categoryDifficultyTypes);
}

} // namespace Zentavo::CarSystem
