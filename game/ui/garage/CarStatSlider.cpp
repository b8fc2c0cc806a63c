/*
 * Supplies the base bar with its scale, values and gain by passing the active car's data and this
 * bar's stat to CarUpgradeValueHelper.
 */
#include "game/ui/garage/CarStatSlider.h"

#include "game/catalogue/cars/CarDatabase_SO.h"

namespace Zentavo::UI {

// Needs a car: activeCar is dereferenced here and in the two methods below, and UpdateSliders and
// UpdateEffectText test it before calling them.
std::pair<float, float> CarStatSlider::GetSliderMinMaxValues() {
    return CarUpgradeValueHelper::GetSliderMinMaxValues(activeCar->RaceType(), carStatType);
}

CarStatSliderValues CarStatSlider::GetSliderValues() {
    return CarUpgradeValueHelper::GetSliderValues(activeCar->GetCarUpgradeVariablesHolder(), carStatType,
                                                  activeUpgradeType);
}

float CarStatSlider::GetEffectValueByActiveUpgradeType() {
    return CarUpgradeValueHelper::GetEffectValueOnStat(activeCar->GetCarUpgradeVariablesHolder(), carStatType,
                                                       activeUpgradeType);
}

} // namespace Zentavo::UI
