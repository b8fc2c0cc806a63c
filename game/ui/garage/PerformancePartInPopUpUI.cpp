/*
 * Fits the clicked part into a car's slot and then closes the popup. Init stores the part, the
 * target car and slot, and the closing callback, all of which OnClick reads later.
 */
#include "game/ui/garage/PerformancePartInPopUpUI.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/shell/ReferenceManager_Global.h"

namespace Zentavo::UI {

void PerformancePartInPopUpUI::Init(CarSystem::PerformancePart& part,
                                    const SelectPerformancePartPopUpData& data, std::function<void()> close) {
    performancePart = &part;
    selectPerformancePartPopUpData = data;
    popUp = std::move(close);
    if (PerformancePartSlotUI* chip = performancePartSlotUI.get()) {
        chip->Init(part);
    }
    performancePartDetailUI.Init(part);
}

void PerformancePartInPopUpUI::OnClick() {
    Button_Base::OnClick();
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    CarSystem::PerformancePartsManager* manager =
        global != nullptr ? global->performancePartsManager.get() : nullptr;
    CarSystem::CarDatabase_SO* car = selectPerformancePartPopUpData.CarDatabase;
    // Without a manager, a car or a part, nothing is fitted and the popup stays open, because the
    // callback below is not reached.
    if (manager == nullptr || car == nullptr || performancePart == nullptr) {
        return;
    }
    manager->UsePerformancePartAtIndex(*car, *performancePart, selectPerformancePartPopUpData.UpgradeType,
                                       selectPerformancePartPopUpData.slotIndexToApplyPart);
    // Runs after the fitting call, and is checked first because calling an empty std::function
    // throws.
    if (popUp) {
        popUp();
    }
}

void PerformancePartInPopUpUI::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    // The detail panel is a plain member, so its text reference has to be remapped here by its
    // owner.
    map.Remap(performancePartDetailUI.countText);
    map.Remap(performancePartSlotUI);
}

} // namespace Zentavo::UI
