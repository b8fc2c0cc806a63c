#pragma once

#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::InGameSystem {

// The drift-scoring figures of a car, from its class and its mean upgrade level: the multiplier
// cap, the seconds of unbroken drifting per multiplier step and the points per second. The garage's
// drift-points bar shows the same points per second.
class DriftStatCalculator {
public:
    static constexpr int classToMaxMultiplierIncreaseValue = 3;
    // Seconds without drifting before the grace period starts draining.
    static constexpr float TimeToWaitForDriftCooldown = 0.3f;
    // The grace period, and the time each further multiplier step down takes.
    static constexpr float MultiplierCooldownTime = 1.5f;

    DriftStatCalculator() = default;
    // The car's class and its total upgrade level divided by the number of upgrade types.
    explicit DriftStatCalculator(const CarSystem::CarDatabase_SO& car);
    DriftStatCalculator(Common::CarClass carClass, double meanUpgradeLevel);

    int MaxMultiplier() const { return maxMultiplier; }
    float NextMultiplierTime() const { return nextMultiplierTime; }
    float DPS() const { return dps; }

    // 300 + 600 L^1.5 + 100 class + 100 in single precision; a level of 0 or below is not raised.
    static double GetCalculatedDPS(Common::CarClass carClass, double targetCarLevel);
    static float GetNextMultiplierTime(const CarSystem::CarDatabase_SO& car);
    static float NextMultiplierTimeFor(Common::CarClass carClass);
    // The car's total upgrade level over the number of upgrade types; 0 without upgrade types.
    static double MeanUpgradeLevel(const CarSystem::CarDatabase_SO& car);

private:
    int maxMultiplier = classToMaxMultiplierIncreaseValue;
    float nextMultiplierTime = 5.0f;
    float dps = 400.0f;
};

} // namespace Zentavo::InGameSystem
