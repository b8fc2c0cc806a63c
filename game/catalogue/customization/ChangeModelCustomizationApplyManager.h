#pragma once

#include "game/catalogue/customization/CustomizationApplyManager_Base.h"
#include "game/catalogue/customization/ModelLoaderList.h"
#include "game/foundation/variables/LODMeshHolder.h"

#include <vector>

namespace Zentavo::CarSystem {

class AddressablePrefab_SO;

// Swaps the meshes of a car part (the spoiler) for the pieces of the item's model, loaded by address.
// Choosing another item before the pieces arrive drops the earlier loads: only the last choice lands.
class ChangeModelCustomizationApplyManager : public CustomizationApplyManager_Base {
public:
    ChangeModelCustomizationApplyManager() = default;
    ChangeModelCustomizationApplyManager(const ChangeModelCustomizationApplyManager& other)
        : CustomizationApplyManager_Base(other), LODMeshHolders(other.LODMeshHolders) {}

    // Configuration: renderer i of each level takes piece i.
    std::vector<Common::LODMeshHolder> LODMeshHolders;

    void FindMaterialsAndGameObjects() override {}
    void ApplySelectedCustomization(const CustomizationItem& item) override;
    // Drops the loads; the meshes already on the car stay.
    void OnDisableInit() override { addressableLoadToMemoryHelperList.ReleaseAll(); }
    void RemapReferences(const engine::CloneMap& map) override;

    const AddressablePrefab_SO* ModelSO() const { return modelSO; }
    std::size_t LoadCount() const { return addressableLoadToMemoryHelperList.Count(); }

private:
    ModelLoaderList addressableLoadToMemoryHelperList;
    const AddressablePrefab_SO* modelSO = nullptr;
};

} // namespace Zentavo::CarSystem
