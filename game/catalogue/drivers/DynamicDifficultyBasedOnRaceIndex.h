#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/drivers/DynamicDifficulty.h"

namespace Zentavo::CarSystem {

// Opponents along the category's progress: the level runs from minLevel at the list's first race to
// maxLevel at its end, shaped by progressCurve (0 to 1 over the progress). In one race the opponent
// to beat gets that level and every place before it one level more, every place after it one less.
class DynamicDifficultyBasedOnRaceIndex : public DynamicDifficulty {
public:
    static constexpr float upgradeDifferenceBetweeenAIsInSameRace = 1.0f;

    CarSystem::DynamicDifficultyType DynamicDifficultyType() const override {
        return CarSystem::DynamicDifficultyType::BasedOnRaceIndex;
    }
    // The level at the list's (wrapped) active race.
    double GetTargetAverageUpgradeLevel(const RaceCategoryListHolder_SO& raceCategoryList,
                                        const CarDatabase_SO& referenceCar) const override;
    // The level at raceIndex; referenceLevel plays no part.
    double GetTargetAverageUpgradeLevel(int raceIndex, const RaceCategoryListHolder_SO& raceCategoryList,
                                        float referenceLevel) const override;

    // Every upgrade type of the car becomes the level at the list's active race, less aIUpgradeIndex
    // levels.
    void FillUpgradeVariables(const RaceCategoryListHolder_SO& raceCategoryList, CarDatabase_SO& carDatabase,
                              int aIUpgradeIndex) const;

    // The interpolated level at raceIndex of the list; a list without races counts as its start.
    float LevelAt(int raceIndex, const RaceCategoryListHolder_SO& raceCategoryList) const;

    static void Describe(engine::reflect::Describer<DynamicDifficultyBasedOnRaceIndex>& d);

    int minLevel = 0;
    int maxLevel = 0;
    engine::AnimationCurve progressCurve;
};

} // namespace Zentavo::CarSystem
