#pragma once

#include "game/ui/garage/CarInfoBaseUI.h"
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

// A car's card in the garage inventory; a tap offers to move the car to another garage.
class CarCardInGarageInventory : public CarUI_ElementBase {
public:
    CarCardInGarageInventory() = default;
    CarCardInGarageInventory(const CarCardInGarageInventory& other) = default;

    CarInfoBaseUI carInfoBaseUI;
    CarSystem::CarDatabase_SO* carDatabase = nullptr;
    int carGarageIndex = -1;

    void OnDisableInit() override;
    void SetActiveCarValues() override;
    void SetCarIndex(int garageIndex) { carGarageIndex = garageIndex; }
    void OnClick();
};

} // namespace Zentavo::UI
