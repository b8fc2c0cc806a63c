#pragma once

#include "engine/core/GameObject.h"
#include "game/ui/garage/CarStatSlider_Base.h"

namespace Zentavo::UI {

// The drift-points-per-second bar, shown for drift cars only. Its gain is one more level on the
// car's mean upgrade level, whatever upgrade type is chosen.
class CarDPSSlider : public CarStatSlider_Base {
public:
    // The highest level a car reaches beyond its first-star upgrades.
    static constexpr int TopLevelBeyondFirstStar = 8;

    CarDPSSlider() = default;
    CarDPSSlider(const CarDPSSlider& other) = default;

    engine::WeakRef<engine::GameObject> header;

    void SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView) override;
    void SetActiveCarValues() override;
    std::pair<float, float> GetSliderMinMaxValues() override;
    CarStatSliderValues GetSliderValues() override;
    float GetEffectValueByActiveUpgradeType() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float Gain() const;
};

} // namespace Zentavo::UI
