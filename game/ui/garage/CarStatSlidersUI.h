#pragma once

#include "game/ui/garage/CarDPSSlider.h"
#include "game/ui/garage/CarStatSlider_Base.h"
#include "game/ui/garage/CarUI_ElementBase.h"

#include <vector>

namespace Zentavo::UI {

// The four stat bars of a car and, for drift cars, the drift-points bar: it hands them the car
// and the chosen upgrade type, and refreshes them when a car earns a star.
class CarStatSlidersUI : public CarUI_ElementBase {
public:
    CarStatSlidersUI() = default;
    CarStatSlidersUI(const CarStatSlidersUI& other) = default;

    engine::WeakRef<CarStatSlider_Base> topSpeedSlider;
    engine::WeakRef<CarStatSlider_Base> accelerationSlider;
    engine::WeakRef<CarStatSlider_Base> nitroSlider;
    engine::WeakRef<CarStatSlider_Base> handlingSlider;
    engine::WeakRef<CarDPSSlider> dpsSlider;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView) override;
    void SetActiveCarValues() override {}
    void SetActiveUpgradeType(Common::CarUpgradeType type);
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<CarStatSlider_Base*> StatSliders() const;
    std::vector<CarStatSlider_Base*> AllSliders() const;
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
