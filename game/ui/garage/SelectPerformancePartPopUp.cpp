#include "game/ui/garage/SelectPerformancePartPopUp.h"

#include "game/catalogue/parts/PerformancePart.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/ElementBaseInstantiationHelper.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

namespace Zentavo::UI {

void SelectPerformancePartPopUp::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    const SelectPerformancePartPopUpData* data = Data();
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    CarSystem::PerformancePartsManager* manager =
        global != nullptr ? global->performancePartsManager.get() : nullptr;
    const PerformancePartInPopUpUI* entryTemplate = performancePartInPopUpPrefab.get();
    hasPerformancePart = false;
    if (data != nullptr && data->CarDatabase != nullptr && manager != nullptr && entryTemplate != nullptr) {
        engine::Transform* parent =
            performancePartsHolder.get() != nullptr ? performancePartsHolder->transform() : nullptr;
        const engine::WeakRef<SelectPerformancePartPopUp> self(this);
        for (CarSystem::PerformancePart* part :
             manager->GetAvailablePerformanceParts(*data->CarDatabase, data->UpgradeType)) {
            auto* entry = ElementBaseInstantiationHelper::InstantiateElementBase<PerformancePartInPopUpUI>(
                *entryTemplate,
                [&](PerformancePartInPopUpUI* made) {
                    made->gameObject()->name = "Entry " + std::to_string(performancePartInPopUpUIList.size());
                    made->Init(*part, *data, [self] {
                        if (SelectPerformancePartPopUp* alive = self.get()) {
                            alive->Close();
                        }
                    });
                },
                parent, true);
            entry->gameObject()->SetActive(true);
            performancePartInPopUpUIList.emplace_back(entry);
            hasPerformancePart = true;
        }
    }
    if (LayoutHelperManager* layout = performancePartsLayoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    if (engine::GameObject* none = noPerformancePartsInfo.get()) {
        none->SetActive(!hasPerformancePart);
    }
    if (engine::GameObject* some = hasPerformancePartsInfo.get()) {
        some->SetActive(hasPerformancePart);
    }
}

void SelectPerformancePartPopUp::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    for (const auto& entry : performancePartInPopUpUIList) {
        ElementBaseInstantiationHelper::DestroyElementBase(entry.get(), true);
    }
    performancePartInPopUpUIList.clear();
}

} // namespace Zentavo::UI
