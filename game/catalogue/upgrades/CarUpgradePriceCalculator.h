#pragma once

#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {

class CarDatabase_SO;

// The cash price of an upgrade stage: base x tier^class x odd^((stage-1) div 2) x even^(stage div 2),
// rounded half to even. A car's upgrade variables keep the price of their current stage.
struct CarUpgradePriceCalculator {
    static void SetCarPrices(CarDatabase_SO& car);
    static void SetUpgradePrice(CarDatabase_SO& car, Common::CarUpgradeType upgradeType);
    static float GetUpgradePrice(int carClass, Common::CarUpgradeType upgradeType, int stageLevel);
};

// Choices the upgrade screens make for a car.
struct CarDatabaseHelper {
    // The Available upgrade type with the lowest price, the lower stage on a tie, the earlier type on
    // a full tie; ENGINE when no type is Available.
    static Common::CarUpgradeType GetLowestPriceCarUpgradeType(const CarDatabase_SO& car);
};

} // namespace Zentavo::CarSystem
