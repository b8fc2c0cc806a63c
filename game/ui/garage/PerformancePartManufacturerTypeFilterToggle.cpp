/*
 * Reports this toggle's own maker with the every-maker flag off, provided a callback is set.
 */
#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggle.h"

namespace Zentavo::UI {

void PerformancePartManufacturerTypeFilterToggle::TriggerCallBack() {
    if (setManufacturerAction) {
        setManufacturerAction(carManufacturer, false);
    }
}

} // namespace Zentavo::UI
