#pragma once

#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggleBase.h"

namespace Zentavo::UI {

// The filter of one maker's parts (GENERIC: the parts that fit any car).
class PerformancePartManufacturerTypeFilterToggle final
    : public PerformancePartManufacturerTypeFilterToggleBase {
public:
    PerformancePartManufacturerTypeFilterToggle() = default;
    PerformancePartManufacturerTypeFilterToggle(const PerformancePartManufacturerTypeFilterToggle& other) =
        default;

    CarSystem::CarManufacturer carManufacturer = CarSystem::CarManufacturer::GENERIC;

    CarSystem::CarManufacturer CarManufacturer() const override { return carManufacturer; }
    void TriggerCallBack() override;
    void SetManufacturer(CarSystem::CarManufacturer manufacturer) { carManufacturer = manufacturer; }
};

} // namespace Zentavo::UI
