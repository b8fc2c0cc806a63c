/*
 * Prices upgrade stages and picks the cheapest one on offer. The setters read a variable's stage
 * and store the computed price back in the variable, so a stored price has to be set again
 * whenever the stage changes. The choice of the cheapest type compares these stored prices and
 * computes none itself.
 */
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zentavo::CarSystem {

void CarUpgradePriceCalculator::SetCarPrices(CarDatabase_SO& car) {
    for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
        SetUpgradePrice(car, type);
    }
}

void CarUpgradePriceCalculator::SetUpgradePrice(CarDatabase_SO& car, Common::CarUpgradeType upgradeType) {
    UpgradeVariable& variable = car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType);
    // A stage beyond any the game has (a damaged save) is priced as the highest whole number the
    // formula can take, never cast from a value an int cannot hold.
    const float stage = variable.StageLevel();
    constexpr float highest = 1'000'000.0f;
    // The finite test comes before the clamp because clamp lets NaN through; NaN and infinity
    // become stage 0. A fraction is cut off, so 3.7 is priced as stage 3.
    const int stageLevel = std::isfinite(stage) ? static_cast<int>(std::clamp(stage, 0.0f, highest)) : 0;
    variable.SetUpgradePrice(GetUpgradePrice(static_cast<int>(car.CarClass()), upgradeType, stageLevel));
}

float CarUpgradePriceCalculator::GetUpgradePrice(int carClass, Common::CarUpgradeType upgradeType,
                                                 int stageLevel) {
    const CashConstants_SO& cash = CarSystemConstantsHolder_SO::Instance()->CashConstants();
    const float base = cash.BaseUpgradePrices().at(static_cast<std::size_t>(upgradeType));
    // The divisions are whole-number ones, so reaching an even stage adds one even multiplier and
    // reaching an odd stage one odd multiplier. Stage 1 has neither, stage 4 has odd once and even
    // twice, stage 5 has each twice. Stage 0 costs the same as stage 1, since -1 / 2 is cut to 0.
    const float price = base * std::pow(cash.TierPriceMultiplier(), static_cast<float>(carClass)) *
                        std::pow(cash.StageOddPriceMultiplier(), static_cast<float>((stageLevel - 1) / 2)) *
                        std::pow(cash.StageEvenPriceMultiplier(), static_cast<float>(stageLevel / 2));
    return RoundHalfToEven(price);
}

Common::CarUpgradeType CarDatabaseHelper::GetLowestPriceCarUpgradeType(const CarDatabase_SO& car) {
    Common::CarUpgradeType best = Common::CarUpgradeType::ENGINE;
    double bestPrice = std::numeric_limits<double>::max();
    float bestStage = std::numeric_limits<float>::max();
    for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
        const UpgradeVariable& variable = car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
        if (variable.GetCarUpgradeState() != CarUpgradeState::Available) {
            continue;
        }
        const double price = variable.UpgradePrice();
        // Both comparisons are strict, which keeps the earlier type on a full tie. Of two types at
        // 300, one at stage 4 and a later one at stage 2, the later one is taken.
        if (price < bestPrice || (price == bestPrice && variable.StageLevel() < bestStage)) {
            best = type;
            bestPrice = price;
            bestStage = variable.StageLevel();
        }
    }
    return best;
}

} // namespace Zentavo::CarSystem
