/*
 * Collects the parts that suit the slot's car and upgrade type, groups them by maker and makes one
 * filter toggle per maker, the first of them switched on. A filter reports its maker to
 * OnSetManufacturer, which throws the shown entries away and builds new ones from the collected
 * list. That list therefore has to be filled before the first toggle is enabled. Disabling the
 * popup destroys both the toggles and the entries.
 */
#include "game/ui/garage/SelectPerformancePartPopUp.h"

#include "engine/ui/Toggle.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/ElementBaseInstantiationHelper.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/PerformancePartManufacturerTypeFilterToggle.h"

#include <algorithm>
#include <string>

namespace Zentavo::UI {

void SelectPerformancePartPopUp::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    const SelectPerformancePartPopUpData* data = Data();
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    CarSystem::PerformancePartsManager* manager =
        global != nullptr ? global->performancePartsManager.get() : nullptr;
    // Cleared even when there is no data or manager, so a popup opened again without them shows
    // the empty note and not the parts of the last slot.
    allRelatedPerformanceParts.clear();
    if (data != nullptr && data->CarDatabase != nullptr && manager != nullptr) {
        for (CarSystem::PerformancePart* part :
             manager->GetAvailablePerformanceParts(*data->CarDatabase, data->UpgradeType)) {
            allRelatedPerformanceParts.push_back(part);
        }
    }
    // One filter per maker, in the order the parts first name them.
    std::vector<std::pair<CarSystem::CarManufacturer, int>> groups;
    // Counts parts per maker with a plain search, which keeps the order of first appearance: parts
    // by makers A, B, A give (A, 2) and (B, 1).
    for (const CarSystem::PerformancePart* part : allRelatedPerformanceParts) {
        const auto group = std::find_if(groups.begin(), groups.end(), [part](const auto& entry) {
            return entry.first == part->CarManufacturer();
        });
        if (group == groups.end()) {
            groups.emplace_back(part->CarManufacturer(), 1);
        } else {
            ++group->second;
        }
    }
    const PerformancePartManufacturerTypeFilterToggle* prefab =
        performancePartManufacturerTypeFilterPrefab.get();
    engine::Transform* togglesParent =
        manufacturerTogglesHolder.get() != nullptr ? manufacturerTogglesHolder->transform() : nullptr;
    // The filters' callbacks hold the popup weakly, so one that fires after the popup is gone does
    // nothing.
    const engine::WeakRef<SelectPerformancePartPopUp> self(this);
    for (const auto& [maker, count] : groups) {
        if (prefab == nullptr) {
            break;
        }
        // Holds for the first filter only, and relies on OnDisableInit having emptied
        // manufacturerToggles after the last showing.
        const bool first = manufacturerToggles.empty();
        auto* made = ElementBaseInstantiationHelper::InstantiateElementBase<
            PerformancePartManufacturerTypeFilterToggle>(
            *prefab,
            [&, maker = maker](PerformancePartManufacturerTypeFilterToggle* toggle) {
                toggle->gameObject()->name = "Maker" + std::to_string(static_cast<int>(maker));
                toggle->SetManufacturer(maker);
                toggle->Init([self](CarSystem::CarManufacturer chosen, bool all) {
                    if (SelectPerformancePartPopUp* alive = self.get()) {
                        alive->OnSetManufacturer(chosen, all);
                    }
                });
            },
            togglesParent, false);
        made->gameObject()->SetActive(true);
        if (engine::Toggle* toggle = made->toggle.get()) {
            // Set without notifying, so the choice is not reported here; the entries are listed
            // once the group and the count are in place, by the enable call at the end of the
            // loop.
            toggle->SetIsOnWithoutNotify(first);
            toggle->SetGroup(manufacturerTogglesGroup.get());
        }
        made->SetCount(count);
        manufacturerToggles.emplace_back(made);
        // The filter that is on lists its parts as it is enabled.
        made->OnEnableInit();
    }
    // Taken from the groups and not from the toggles made, so a missing filter prefab does not
    // bring up the note that there are no parts.
    hasPerformancePart = !groups.empty();
    if (LayoutHelperManager* layout = manufacturersLayoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    if (engine::GameObject* none = noPerformancePartsInfo.get()) {
        none->SetActive(!hasPerformancePart);
    }
    if (engine::GameObject* some = hasPerformancePartsInfo.get()) {
        some->SetActive(hasPerformancePart);
    }
}

// The second argument is ignored: a call with all set to true still lists the given maker's parts
// alone.
void SelectPerformancePartPopUp::OnSetManufacturer(CarSystem::CarManufacturer manufacturer, bool) {
    // Comes before the checks, so the old maker's entries go even when no new ones can be made.
    ClearEntries();
    const SelectPerformancePartPopUpData* data = Data();
    const PerformancePartInPopUpUI* entryTemplate = performancePartInPopUpPrefab.get();
    if (data == nullptr || entryTemplate == nullptr) {
        return;
    }
    engine::Transform* parent =
        performancePartsHolder.get() != nullptr ? performancePartsHolder->transform() : nullptr;
    const engine::WeakRef<SelectPerformancePartPopUp> self(this);
    for (CarSystem::PerformancePart* part : allRelatedPerformanceParts) {
        if (part->CarManufacturer() != manufacturer) {
            continue;
        }
        auto* entry = ElementBaseInstantiationHelper::InstantiateElementBase<PerformancePartInPopUpUI>(
            *entryTemplate,
            [&](PerformancePartInPopUpUI* made) {
                // The entry joins the list only after it is made, so the size is its zero-based
                // number: the first is "Entry 0".
                made->gameObject()->name = "Entry " + std::to_string(performancePartInPopUpUIList.size());
                // Each entry gets the slot's data along with its part, and a callback through
                // which it can close the popup while that still exists.
                made->Init(*part, *data, [self] {
                    if (SelectPerformancePartPopUp* alive = self.get()) {
                        alive->Close();
                    }
                });
            },
            parent, true);
        entry->gameObject()->SetActive(true);
        performancePartInPopUpUIList.emplace_back(entry);
    }
    if (LayoutHelperManager* layout = performancePartsLayoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

// Used both for a change of maker and for closing. Emptying the list along with the objects also
// makes the entry names start from 0 again.
void SelectPerformancePartPopUp::ClearEntries() {
    for (const auto& entry : performancePartInPopUpUIList) {
        ElementBaseInstantiationHelper::DestroyElementBase(entry.get(), true);
    }
    performancePartInPopUpUIList.clear();
}

// allRelatedPerformanceParts keeps its pointers while the popup is closed; the next enable clears
// them before collecting again.
void SelectPerformancePartPopUp::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    for (const auto& toggle : manufacturerToggles) {
        ElementBaseInstantiationHelper::DestroyElementBase(toggle.get(), true);
    }
    manufacturerToggles.clear();
    ClearEntries();
}

} // namespace Zentavo::UI
