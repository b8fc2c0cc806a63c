/*
 * Computes the values of the drift-points bar from a car's class and its mean upgrade level.
 * SetActiveCar accepts drift cars only and hides the bar for others; the value methods then read
 * activeCar without a check, so a drift car must have been set before they run.
 */
#include "game/ui/garage/CarDPSSlider.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/race/drift/DriftStatCalculator.h"

#include <algorithm>

namespace Zentavo::UI {

namespace {

using InGameSystem::DriftStatCalculator;

float Dps(Common::CarClass carClass, double level) {
    return static_cast<float>(DriftStatCalculator::GetCalculatedDPS(carClass, level));
}

double TopLevel() {
    return CarUpgradeValueHelper::CarConstantsHolder_SO().FirstStarUpgradeCount() +
           CarDPSSlider::TopLevelBeyondFirstStar;
}

// The car's mean upgrade level with extra levels added to its total.
double MeanLevel(const CarSystem::CarDatabase_SO& car, float extraLevels) {
    // The type count is the divisor, so zero types gives level 0. With 6 types and a total of 12,
    // the mean is 2, and one extra level makes it 13 / 6, about 2.17.
    const int types = CarUpgradeValueHelper::CarConstantsHolder_SO().CarUpgradeTypeCount();
    if (types <= 0) {
        return 0.0;
    }
    return (car.GetCarUpgradeVariablesHolder().GetFinalTotalUpgradeLevel() + extraLevels) /
           static_cast<double>(types);
}

} // namespace

void CarDPSSlider::SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView) {
    const bool drift = car != nullptr && car->RaceType() == Common::RaceType::DRIFT;
    // For null or another race type, activeCar keeps the last drift car; only the bar and its
    // header are hidden.
    if (drift) {
        activeCar = car;
        if (updateView) {
            SetActiveCarValues();
        }
    }
    gameObject()->SetActive(drift);
    if (engine::GameObject* title = header.get()) {
        title->SetActive(drift);
    }
}

void CarDPSSlider::SetActiveCarValues() {
    if (activeCar != nullptr && activeCar->RaceType() == Common::RaceType::DRIFT) {
        CarStatSlider_Base::SetActiveCarValues();
    }
}

std::pair<float, float> CarDPSSlider::GetSliderMinMaxValues() {
    // The ends don't depend on the active car, so bars of different cars can be compared.
    return {Dps(Common::CarClass::E, 1.0), Dps(Common::CarClass::A, TopLevel())};
}

float CarDPSSlider::Gain() const {
    return Dps(activeCar->CarClass(), MeanLevel(*activeCar, 1.0f)) -
           Dps(activeCar->CarClass(), MeanLevel(*activeCar, 0.0f));
}

// The with-upgrade value is capped at the top: with current 90, gain 15 and top 100, it is 100 and
// not 105.
CarStatSliderValues CarDPSSlider::GetSliderValues() {
    CarStatSliderValues values;
    values.current = Dps(activeCar->CarClass(), MeanLevel(*activeCar, 0.0f));
    values.top = Dps(activeCar->CarClass(), TopLevel());
    // The with-upgrade bar shares the scale of the others, so it shows where one more level leads,
    // not the bare gain (which on this scale would read as an empty bar).
    values.withUpgrade = std::min(values.current + Gain(), values.top);
    return values;
}

float CarDPSSlider::GetEffectValueByActiveUpgradeType() {
    // The bare difference, not capped at the top as the bar is.
    return Gain();
}

void CarDPSSlider::RemapReferences(const engine::CloneMap& map) {
    CarStatSlider_Base::RemapReferences(map);
    // The base class can't know this field, so it has to be remapped here.
    map.Remap(header);
}

} // namespace Zentavo::UI
