#pragma once

#include "game/shell/ui/ElementBase.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// The base of every widget that shows one car: screens hand it its car through SetActiveCar, and a
// widget handed a car without an update fills itself at its next enable.
class CarUI_ElementBase : public ElementBase {
public:
    CarSystem::CarDatabase_SO* activeCar = nullptr;

    void OnEnableInit() override;
    virtual void SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView);
    virtual void SetActiveCarValues() = 0;

protected:
    CarUI_ElementBase() = default;
    CarUI_ElementBase(const CarUI_ElementBase& other) : ElementBase(other), activeCar(other.activeCar) {}
};

} // namespace Zentavo::UI
