/*
 * Turns a car's tuning data into the numbers the garage bars display. Stat values are multiplied
 * by the stat's visual multiplier, so a bar's scale, its values and its upgrade gain share one
 * unit. Tables are read through a bounds-checked lookup, and a missing entry yields a neutral
 * value instead of a failure. The class keeps no state.
 */
#include "game/ui/garage/CarUpgradeValueHelper.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"

#include <algorithm>
#include <string>

namespace Zentavo::UI {

namespace {

// Gives null for a negative index or one past the end. The pointer aims into the list, so it is
// valid only while the list lives unchanged.
template <class T> const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

// A stat without a table entry falls back to 1 and is shown unscaled.
float Multiplier(Common::CarStatType stat) {
    const float* m =
        At(CarUpgradeValueHelper::CarConstantsHolder_SO().CarStatVisualMultipliers(), static_cast<int>(stat));
    return m != nullptr ? *m : 1.0f;
}

} // namespace

const Common::CarConstantsHolder_SO& CarUpgradeValueHelper::CarConstantsHolder_SO() {
    // Looked up on each use rather than kept: the asset is replaced when content reloads.
    return CarSystem::CarSystemConstantsHolder_SO::Instance()->CarConstantsHolder();
}

std::pair<float, float> CarUpgradeValueHelper::GetSliderMinMaxValues(Common::RaceType raceType,
                                                                     Common::CarStatType stat) {
    const auto [lo, hi] = CarConstantsHolder_SO().GetMinMaxRangeForStat(raceType, stat);
    const float m = Multiplier(stat);
    // With a multiplier of 2 and a stat range of 50 to 100, the scale runs from 2 * 50 * 0.8 = 80
    // to 2 * 100 * 1.2 = 240.
    return {m * lo * SliderMinFactor, m * hi * SliderMaxFactor};
}

CarStatSliderValues CarUpgradeValueHelper::GetSliderValues(const CarSystem::CarUpgradeVariablesHolder& holder,
                                                           Common::CarStatType stat,
                                                           Common::CarUpgradeType upgradeType) {
    CarStatSliderValues values;
    values.current = GetFinalStatValueForUI(holder, stat);
    values.top = Multiplier(stat) * holder.GetStatRangeWithPerformanceParts(stat).maxValue;
    // The preview is capped at the top value: 180 now plus a gain of 15 shows 190, not 195, when
    // the top is 190.
    values.withUpgrade =
        std::min(values.top, values.current + GetEffectValueOnStat(holder, stat, upgradeType));
    return values;
}

float CarUpgradeValueHelper::GetFinalStatValueForUI(const CarSystem::CarUpgradeVariablesHolder& holder,
                                                    Common::CarStatType stat) {
    return Multiplier(stat) * holder.GetFinalStatValueByType(stat);
}

float CarUpgradeValueHelper::Weight(Common::CarUpgradeType upgradeType, Common::CarStatType stat) {
    // Rows are upgrade types and columns are stats, both indexed by the enum's number, so
    // reordering either enum shifts the lookup.
    const auto* row = At(CarConstantsHolder_SO().CarUpgradeAndStatWeights(), static_cast<int>(upgradeType));
    const float* weight = row != nullptr ? At(*row, static_cast<int>(stat)) : nullptr;
    return weight != nullptr ? *weight : 0.0f;
}

float CarUpgradeValueHelper::GetEffectValueOnStat(const CarSystem::CarUpgradeVariablesHolder& holder,
                                                  Common::CarStatType stat,
                                                  Common::CarUpgradeType upgradeType) {
    const int division = CarConstantsHolder_SO().UpgradeRangeDivision();
    // Guards the division below; a zero or negative division means no gain.
    if (division <= 0) {
        return 0.0f;
    }
    const Common::CarStatRange range = holder.GetStatRange(stat);
    // One stage is the weighted share of the range. For a range of 100 to 200, weight 0.5,
    // division 10 and multiplier 2, the gain is 2 * 100 * 0.5 / 10 = 10.
    return Multiplier(stat) * (range.maxValue - range.minValue) * Weight(upgradeType, stat) /
           static_cast<float>(division);
}

// The upgrade type plays no part: the gain depends on the car's class alone, and no visual
// multiplier is applied. No car, or a class outside the table, gives 0.
float CarUpgradeValueHelper::GetEffectValueOnVP(const CarSystem::CarUpgradeVariablesHolder& holder,
                                                Common::CarUpgradeType) {
    const CarSystem::CarDatabase_SO* car = holder.CarDatabase();
    if (car == nullptr) {
        return 0.0f;
    }
    const auto* lookUp =
        At(CarConstantsHolder_SO().CarVehiclePointLookUps(), static_cast<int>(car->CarClass()));
    return lookUp != nullptr ? lookUp->eachUpgradeValue : 0.0f;
}

std::string CarUpgradeValueHelper::EffectText(float effect) {
    return effect > 0.0f ? "+" + std::to_string(static_cast<int>(effect)) : std::string();
}

} // namespace Zentavo::UI
