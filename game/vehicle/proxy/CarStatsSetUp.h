#pragma once

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::KARVOTranslator {

class KarvoProxyControllerBase;

// Sets a race car up from the catalogue car it stands for, as the race does once the car's proxy
// has been given its race data.
class CarStatsSetUp {
public:
    // For the set-up only, the car's TIRES and GEARBOX stage levels are raised by upgradeDifference
    // (each to at least minimumUpgradeValue); the drift-force share and the after-zone limiter
    // follow levelDifference; the proxy gets the car's final stats and class. Both stage levels are
    // put back afterwards, also when the set-up ends in an error (which then reaches the caller), so
    // a race never leaves the player's upgrades changed.
    static void SetCarStatsFromDatabase(KarvoProxyControllerBase& proxy, CarSystem::CarDatabase_SO& car,
                                        float upgradeDifference, float levelDifference,
                                        float minimumUpgradeValue);
    // The same with the race constants' minimum upgrade value.
    static void SetCarStatsFromDatabase(KarvoProxyControllerBase& proxy, CarSystem::CarDatabase_SO& car,
                                        float upgradeDifference, float levelDifference);
};

} // namespace Zentavo::KARVOTranslator
