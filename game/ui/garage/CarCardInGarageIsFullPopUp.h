#pragma once

#include "game/ui/garage/CarInfoBaseUI.h"
#include "game/ui/garage/CarUI_ElementBase.h"
#include "game/ui/garage/GarageMoveYourCarPopUpData.h"

#include <functional>

namespace Zentavo::CarSystem {
class Garage_SO;
}

namespace Zentavo::UI {

// A car's card in the target garage: a tap swaps the moving car with this one.
class CarCardInGarageIsFullPopUp : public CarUI_ElementBase {
public:
    CarCardInGarageIsFullPopUp() = default;
    CarCardInGarageIsFullPopUp(const CarCardInGarageIsFullPopUp& other) = default;

    CarInfoBaseUI carInfoBaseUI;
    CarSystem::Garage_SO* garage_SO = nullptr;
    CarSystem::CarDatabase_SO* carDatabase = nullptr;
    GarageIsFullPopUpData garageIsFullPopUpData;
    // Closes the popup once the swap is done.
    std::function<void()> onSwapped;

    void OnDisableInit() override;
    void SetActiveCarValues() override;
    // Keeps the popup's data (the moving car and the two garages).
    void SetCarIndex(const GarageIsFullPopUpData& data) { garageIsFullPopUpData = data; }
    void OnClick();
};

} // namespace Zentavo::UI
