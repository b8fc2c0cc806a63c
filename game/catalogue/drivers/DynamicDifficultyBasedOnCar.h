#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/drivers/DynamicDifficulty.h"

namespace Zentavo::CarSystem {

// Opponents around the player's car: each upgrade level a random amount inside
// [minUpgradeRange, maxUpgradeRange] away from the car's, both ends included.
class DynamicDifficultyBasedOnCar : public DynamicDifficulty {
public:
    int MINUpgradeRange() const { return minUpgradeRange; }
    int MAXUpgradeRange() const { return maxUpgradeRange; }

    CarSystem::DynamicDifficultyType DynamicDifficultyType() const override {
        return CarSystem::DynamicDifficultyType::BasedOnCar;
    }
    // The reference car's average level, offset by a fresh draw.
    double GetTargetAverageUpgradeLevel(const RaceCategoryListHolder_SO& raceCategoryList,
                                        const CarDatabase_SO& referenceCar) const override;
    // A fresh draw from [minUpgradeRange + referenceLevel, maxUpgradeRange + referenceLevel].
    double GetTargetAverageUpgradeLevel(int raceIndex, const RaceCategoryListHolder_SO& raceCategoryList,
                                        float referenceLevel) const override;

    // Every upgrade type of the target, in type order, gets its own draw around the reference's stage.
    void FillUpgradeVariables(const CarDatabase_SO& referenceCar, CarDatabase_SO& targetCarDatabase) const;

    static void Describe(engine::reflect::Describer<DynamicDifficultyBasedOnCar>& d);

    int minUpgradeRange = 0;
    int maxUpgradeRange = 0;
};

} // namespace Zentavo::CarSystem
