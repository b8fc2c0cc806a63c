/*
 * Turns a race's place in its category list into one opponent level. LevelAt does the work: race
 * index to progress, progress through the curve, curve value to a level between minLevel and
 * maxLevel. Target queries return that level as it is, and the fill lowers it by the opponent's
 * index. No random draw is made, so the same race and content give the same level.
 */
#include "game/catalogue/drivers/DynamicDifficultyBasedOnRaceIndex.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/MathTypes.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::CarSystem {

float DynamicDifficultyBasedOnRaceIndex::LevelAt(int raceIndex,
                                                 const RaceCategoryListHolder_SO& raceCategoryList) const {
    const int raceCount = raceCategoryList.RaceCount();
    // Progress divides by the race count, not by the last index: in a list of ten, race 0 gives 0
    // and race 9 gives 0.9. The check avoids dividing by zero.
    const float progress =
        raceCount > 0 ? static_cast<float>(raceIndex) / static_cast<float>(raceCount) : 0.0f;
    // Clamping keeps a curve that overshoots 0 to 1 from leaving the level range.
    const float t = engine::Mathf::Clamp01(progressCurve.Evaluate(progress));
    return engine::Mathf::Lerp(static_cast<float>(minLevel), static_cast<float>(maxLevel), t);
}

double DynamicDifficultyBasedOnRaceIndex::GetTargetAverageUpgradeLevel(
    const RaceCategoryListHolder_SO& raceCategoryList, const CarDatabase_SO&) const {
    return GetTargetAverageUpgradeLevel(raceCategoryList.GetActiveRaceIndex(), raceCategoryList, 0.0f);
}

double DynamicDifficultyBasedOnRaceIndex::GetTargetAverageUpgradeLevel(
    int raceIndex, const RaceCategoryListHolder_SO& raceCategoryList, float) const {
    return LevelAt(raceIndex, raceCategoryList);
}

void DynamicDifficultyBasedOnRaceIndex::FillUpgradeVariables(
    const RaceCategoryListHolder_SO& raceCategoryList, CarDatabase_SO& carDatabase,
    int aIUpgradeIndex) const {
    // At level 6, index 0 gives 6, index 2 gives 4 and index -1 gives 7.
    const float level = LevelAt(raceCategoryList.GetActiveRaceIndex(), raceCategoryList) -
                        static_cast<float>(aIUpgradeIndex) * upgradeDifferenceBetweeenAIsInSameRace;
    for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
        carDatabase.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).SetStageLevel(level);
    }
}

void DynamicDifficultyBasedOnRaceIndex::Describe(
    engine::reflect::Describer<DynamicDifficultyBasedOnRaceIndex>& d) {
    d.Base<DynamicDifficulty>();
    d.Field("minLevel", "", &DynamicDifficultyBasedOnRaceIndex::minLevel);
    d.Field("maxLevel", "", &DynamicDifficultyBasedOnRaceIndex::maxLevel);
    d.Field("progressCurve", "", &DynamicDifficultyBasedOnRaceIndex::progressCurve);
}

} // namespace Zentavo::CarSystem
