/*
 * Makes opponents by random draws around a reference level. Both target queries end in one draw,
 * while the fill makes a separate draw for each upgrade type, so a filled car's average need not
 * equal a target drawn earlier. Nothing is stored between calls.
 */
#include "game/catalogue/drivers/DynamicDifficultyBasedOnCar.h"

#include "engine/random/Random.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::CarSystem {

double
DynamicDifficultyBasedOnCar::GetTargetAverageUpgradeLevel(const RaceCategoryListHolder_SO& raceCategoryList,
                                                          const CarDatabase_SO& referenceCar) const {
    // Index 0 is a filler: the overload ignores both the index and the list.
    return GetTargetAverageUpgradeLevel(0, raceCategoryList, AverageUpgradeLevel(referenceCar));
}

double DynamicDifficultyBasedOnCar::GetTargetAverageUpgradeLevel(int, const RaceCategoryListHolder_SO&,
                                                                 float referenceLevel) const {
    // With a range of -1 to 2 and a reference level of 5, the result lies between 4 and 7.
    return engine::Random::Range(static_cast<float>(minUpgradeRange) + referenceLevel,
                                 static_cast<float>(maxUpgradeRange) + referenceLevel);
}

// Each upgrade type takes one draw from the shared generator, so adding or reordering types
// changes what a given seed produces.
void DynamicDifficultyBasedOnCar::FillUpgradeVariables(const CarDatabase_SO& referenceCar,
                                                       CarDatabase_SO& targetCarDatabase) const {
    for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
        const float reference =
            referenceCar.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).StageLevel();
        targetCarDatabase.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).SetStageLevel(
            engine::Random::Range(reference + static_cast<float>(minUpgradeRange),
                                  reference + static_cast<float>(maxUpgradeRange)));
    }
}

void DynamicDifficultyBasedOnCar::Describe(engine::reflect::Describer<DynamicDifficultyBasedOnCar>& d) {
    d.Base<DynamicDifficulty>();
    d.Field("minUpgradeRange", "", &DynamicDifficultyBasedOnCar::minUpgradeRange);
    d.Field("maxUpgradeRange", "", &DynamicDifficultyBasedOnCar::maxUpgradeRange);
}

} // namespace Zentavo::CarSystem
