#pragma once

#include "game/foundation/common/CarEnums.h"

#include <utility>

namespace Zentavo::Common {
class CarConstantsHolder_SO;
}

namespace Zentavo::CarSystem {
class CarUpgradeVariablesHolder;
}

namespace Zentavo::UI {

// The three values a stat bar shows: now, after one more stage of the chosen upgrade, and the best
// the car can reach with its fitted parts.
struct CarStatSliderValues {
    float current = 0.0f;
    float withUpgrade = 0.0f;
    float top = 0.0f;
};

// The arithmetic behind the stat bars and the vehicle-point preview, on the car tuning tables.
// Values are scaled by each stat's visual multiplier; a bar's scale runs from 0.8 times the stat's
// lowest value to 1.2 times its highest over all classes of the race type.
struct CarUpgradeValueHelper {
    CarUpgradeValueHelper() = delete;

    static constexpr float SliderMinFactor = 0.8f;
    static constexpr float SliderMaxFactor = 1.2f;

    static const Common::CarConstantsHolder_SO& CarConstantsHolder_SO();
    static std::pair<float, float> GetSliderMinMaxValues(Common::RaceType raceType, Common::CarStatType stat);
    static CarStatSliderValues GetSliderValues(const CarSystem::CarUpgradeVariablesHolder& holder,
                                               Common::CarStatType stat, Common::CarUpgradeType upgradeType);
    static float GetFinalStatValueForUI(const CarSystem::CarUpgradeVariablesHolder& holder,
                                        Common::CarStatType stat);
    static float GetEffectValueOnStat(const CarSystem::CarUpgradeVariablesHolder& holder,
                                      Common::CarStatType stat, Common::CarUpgradeType upgradeType);
    static float GetEffectValueOnVP(const CarSystem::CarUpgradeVariablesHolder& holder,
                                    Common::CarUpgradeType upgradeType);
    // The weight of an upgrade type on a stat; 0 outside the table.
    static float Weight(Common::CarUpgradeType upgradeType, Common::CarStatType stat);
    // "+n" for a positive effect (truncated), else empty.
    static std::string EffectText(float effect);
};

} // namespace Zentavo::UI
