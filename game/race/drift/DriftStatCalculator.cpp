/*
 * Turns a car's class and mean upgrade level into its drift-scoring figures. The car constructor
 * reads both inputs from the car and delegates to the other constructor, which works out the three
 * figures once and stores them. The static functions keep no state, so a single figure can be had
 * without building a calculator.
 */
#include "game/race/drift/DriftStatCalculator.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"

#include <cmath>

namespace Zentavo::InGameSystem {

namespace {

int ClassIndex(Common::CarClass carClass) {
    return static_cast<int>(carClass);
}

} // namespace

DriftStatCalculator::DriftStatCalculator(Common::CarClass carClass, double meanUpgradeLevel)
    : maxMultiplier(ClassIndex(carClass) + classToMaxMultiplierIncreaseValue),
      nextMultiplierTime(NextMultiplierTimeFor(carClass)),
      dps(static_cast<float>(GetCalculatedDPS(carClass, meanUpgradeLevel))) {}

DriftStatCalculator::DriftStatCalculator(const CarSystem::CarDatabase_SO& car)
    : DriftStatCalculator(car.CarClass(), MeanUpgradeLevel(car)) {}

double DriftStatCalculator::MeanUpgradeLevel(const CarSystem::CarDatabase_SO& car) {
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    // Without the constants instance or its holder the count is 0, which ends as a mean of 0
    // instead of a division by zero.
    const int typeCount = constants != nullptr && constants->carConstantsHolder != nullptr
                              ? constants->carConstantsHolder->CarUpgradeTypeCount()
                              : 0;
    if (typeCount <= 0) {
        return 0.0;
    }
    return static_cast<double>(car.GetCarUpgradeVariablesHolder().GetFinalTotalUpgradeLevel() /
                               static_cast<float>(typeCount));
}

double DriftStatCalculator::GetCalculatedDPS(Common::CarClass carClass, double targetCarLevel) {
    float level = static_cast<float>(targetCarLevel);
    // Raising a negative level to 1.5 would give NaN.
    if (level > 0.0f) {
        level = std::pow(level, 1.5f);
    }
    const float classBonus = 100.0f * static_cast<float>(ClassIndex(carClass)) + 100.0f;
    // Class value 2 at level 4: 4^1.5 is 8, so 300 + 4800 + 300 gives 5400.
    const float result = 300.0f + 600.0f * level + classBonus;
    return static_cast<double>(result);
}

// Half a second less per class value: 5.0 at 0, 4.0 at 2. The time stays above 0 only for class
// values below 10.
float DriftStatCalculator::NextMultiplierTimeFor(Common::CarClass carClass) {
    return 5.0f - 0.5f * static_cast<float>(ClassIndex(carClass));
}

float DriftStatCalculator::GetNextMultiplierTime(const CarSystem::CarDatabase_SO& car) {
    return NextMultiplierTimeFor(car.CarClass());
}

} // namespace Zentavo::InGameSystem
