/*
 * Fills the information block from activeCar on enable and releases its picture on disable.
 */
#include "game/ui/garage/CarCardUIBase.h"

namespace Zentavo::UI {

void CarCardUIBase::OnEnableInit() {
    ElementBase::OnEnableInit();
    carInfoBaseUI.Init(activeCar);
}

void CarCardUIBase::OnDisableInit() {
    ElementBase::OnDisableInit();
    carInfoBaseUI.OnDisableInitInternal();
}

} // namespace Zentavo::UI
