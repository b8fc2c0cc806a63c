/*
 * Turns a rim item into mesh loads for the front and rear wheels. The item resolves which model
 * each axle gets, and both axles share one loader list, while their mesh holders stay separate.
 */
#include "game/catalogue/customization/ChangeRimModelCustomizationApplyManager.h"

#include "game/catalogue/customization/ChangeRimModelCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/LODMeshHolderRemap.h"

namespace Zentavo::CarSystem {

void ChangeRimModelCustomizationApplyManager::ApplySelectedCustomization(const CustomizationItem& item) {
    const auto* properties =
        dynamic_cast<const ChangeRimModelCustomizationItemProperties*>(item.GetCustomizationItemProperties());
    if (properties == nullptr) {
        RefuseItem(item, "a rim item");
        return;
    }
    const auto [front, rear] = properties->RimModelSOs();
    frontModelSO = front;
    rearModelSO = rear;
    // Released once, before both loads: releasing again between them would drop the front's. Each
    // axle is checked on its own, so a missing rear model still lets the front one load.
    addressableLoadToMemoryHelperList.ReleaseAll();
    if (frontModelSO != nullptr) {
        addressableLoadToMemoryHelperList.LoadInto(*frontModelSO, frontLODMeshHolders);
    }
    if (rearModelSO != nullptr) {
        addressableLoadToMemoryHelperList.LoadInto(*rearModelSO, rearLODMeshHolders);
    }
}

void ChangeRimModelCustomizationApplyManager::RemapReferences(const engine::CloneMap& map) {
    RemapLevels(frontLODMeshHolders, map);
    RemapLevels(rearLODMeshHolders, map);
}

} // namespace Zentavo::CarSystem
