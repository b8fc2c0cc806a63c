#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/PerformancePartInPopUpUI.h"
#include "game/ui/garage/SelectPerformancePartPopUpData.h"

#include <vector>

namespace Zentavo::UI {

class LayoutHelperManager;
class PerformancePartManufacturerTypeFilterToggle;

// The parts the player can fit into a free slot, one maker at a time: a filter per maker that has
// parts of the slot's type (in the order the parts first name them), an entry per part of the
// chosen maker, or a note that there is none.
class SelectPerformancePartPopUp : public PopUpBaseWithData<SelectPerformancePartPopUpData> {
public:
    SelectPerformancePartPopUp() = default;
    SelectPerformancePartPopUp(const SelectPerformancePartPopUp& other) = default;

    engine::WeakRef<PerformancePartManufacturerTypeFilterToggle> performancePartManufacturerTypeFilterPrefab;
    engine::WeakRef<PerformancePartInPopUpUI> performancePartInPopUpPrefab;
    engine::WeakRef<engine::GameObject> performancePartsHolder;
    engine::WeakRef<engine::GameObject> manufacturerTogglesHolder;
    engine::WeakRef<engine::ToggleGroup> manufacturerTogglesGroup;
    engine::WeakRef<LayoutHelperManager> manufacturersLayoutHelperManager;
    engine::WeakRef<engine::GameObject> noPerformancePartsInfo;
    engine::WeakRef<engine::GameObject> hasPerformancePartsInfo;
    engine::WeakRef<LayoutHelperManager> performancePartsLayoutHelperManager;
    std::vector<engine::WeakRef<PerformancePartManufacturerTypeFilterToggle>> manufacturerToggles;
    std::vector<engine::WeakRef<PerformancePartInPopUpUI>> performancePartInPopUpUIList;
    std::vector<CarSystem::PerformancePart*> allRelatedPerformanceParts;
    bool hasPerformancePart = false;

    void OnEnableInit() override;
    void OnDisableInit() override;
    // The maker filters' choice: the parts of that maker (every maker's filter is not offered here).
    void OnSetManufacturer(CarSystem::CarManufacturer manufacturer, bool all);
    void Close() { HideSelf(); }

private:
    void ClearEntries();
};

} // namespace Zentavo::UI
