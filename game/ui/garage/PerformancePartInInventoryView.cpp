/*
 * Shows one part by passing it to the slot chip, if there is one, and to the detail panel, and
 * remaps both widgets' references through a clone map.
 */
#include "game/ui/garage/PerformancePartInInventoryView.h"

#include "engine/core/CloneMap.h"

namespace Zentavo::UI {

void PerformancePartInInventoryView::Init(const CarSystem::PerformancePart& part) {
    shownPart = &part;
    if (PerformancePartSlotUI* chip = performancePartSlotUI.get()) {
        chip->Init(part);
    }
    performancePartDetailUI.Init(part);
}

void PerformancePartInInventoryView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(performancePartDetailUI.countText);
    map.Remap(performancePartSlotUI);
}

} // namespace Zentavo::UI
