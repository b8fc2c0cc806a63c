#pragma once

#include "game/ui/garage/CarInfoBaseUI.h"
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

// A small card of a car: its information block filled each time the card is shown.
class CarCardUIBase : public CarUI_ElementBase {
public:
    CarCardUIBase() = default;
    CarCardUIBase(const CarCardUIBase& other) = default;

    CarInfoBaseUI carInfoBaseUI;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCarValues() override {}
};

} // namespace Zentavo::UI
