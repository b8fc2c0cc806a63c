#pragma once

#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggleBase.h"

namespace Zentavo::UI {

// The filter of the parts that fit any car.
class PerformancePartManufacturerTypeGenericFilterToggle final
    : public PerformancePartManufacturerTypeFilterToggleBase {
public:
    void TriggerCallBack() override {
        if (setManufacturerAction) {
            setManufacturerAction(CarSystem::CarManufacturer::GENERIC, false);
        }
    }
};

} // namespace Zentavo::UI
