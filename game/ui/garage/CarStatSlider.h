#pragma once

#include "game/ui/garage/CarStatSlider_Base.h"

namespace Zentavo::UI {

// The bar of one of the four stats.
class CarStatSlider : public CarStatSlider_Base {
public:
    CarStatSlider() = default;
    CarStatSlider(const CarStatSlider& other) = default;

    Common::CarStatType carStatType = Common::CarStatType::TopSpeed;

    std::pair<float, float> GetSliderMinMaxValues() override;
    CarStatSliderValues GetSliderValues() override;
    float GetEffectValueByActiveUpgradeType() override;
};

} // namespace Zentavo::UI
