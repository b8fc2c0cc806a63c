/*
 * Stores the car to show and asks the derived widget to draw it, at once or at enable.
 */
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

void CarUI_ElementBase::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (activeCar != nullptr) {
        SetActiveCarValues();
    }
}

// A null car with updateView set still reaches SetActiveCarValues, so overrides must cope with
// null.
void CarUI_ElementBase::SetActiveCar(CarSystem::CarDatabase_SO* car, bool updateView) {
    activeCar = car;
    if (updateView) {
        SetActiveCarValues();
    }
}

} // namespace Zentavo::UI
