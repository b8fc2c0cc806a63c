/*
 * Turns a model item into mesh loads for the configured levels of detail. The item's properties
 * are checked by type before anything changes, so a refused item leaves the current model and its
 * loads alone.
 */
#include "game/catalogue/customization/ChangeModelCustomizationApplyManager.h"

#include "game/catalogue/customization/ChangeModelCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/LODMeshHolderRemap.h"

namespace Zentavo::CarSystem {

void ChangeModelCustomizationApplyManager::ApplySelectedCustomization(const CustomizationItem& item) {
    const auto* properties =
        dynamic_cast<const ChangeModelCustomizationItemProperties*>(item.GetCustomizationItemProperties());
    if (properties == nullptr) {
        RefuseItem(item, "a model item");
        return;
    }
    modelSO = properties->modelSO;
    // This runs even when the new item has no model, so an earlier choice still loading cannot
    // arrive afterwards.
    addressableLoadToMemoryHelperList.ReleaseAll();
    if (modelSO != nullptr) {
        addressableLoadToMemoryHelperList.LoadInto(*modelSO, LODMeshHolders);
    }
}

void ChangeModelCustomizationApplyManager::RemapReferences(const engine::CloneMap& map) {
    RemapLevels(LODMeshHolders, map);
}

} // namespace Zentavo::CarSystem
