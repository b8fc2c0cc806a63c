#pragma once

#include "game/catalogue/customization/CustomizationApplyManager_Base.h"
#include "game/catalogue/customization/ModelLoaderList.h"
#include "game/foundation/variables/LODMeshHolder.h"

#include <vector>

namespace Zentavo::CarSystem {

class AddressablePrefab_SO;

// Swaps the rims: the item's front model onto the front wheels, its rear model (the front one unless
// the item has its own) onto the rear wheels. Like the spoiler, only the last choice lands.
class ChangeRimModelCustomizationApplyManager : public CustomizationApplyManager_Base {
public:
    ChangeRimModelCustomizationApplyManager() = default;
    ChangeRimModelCustomizationApplyManager(const ChangeRimModelCustomizationApplyManager& other)
        : CustomizationApplyManager_Base(other), frontLODMeshHolders(other.frontLODMeshHolders),
          rearLODMeshHolders(other.rearLODMeshHolders) {}

    // Configuration.
    std::vector<Common::LODMeshHolder> frontLODMeshHolders;
    std::vector<Common::LODMeshHolder> rearLODMeshHolders;

    void FindMaterialsAndGameObjects() override {}
    void ApplySelectedCustomization(const CustomizationItem& item) override;
    void OnDisableInit() override { addressableLoadToMemoryHelperList.ReleaseAll(); }
    void RemapReferences(const engine::CloneMap& map) override;

    const AddressablePrefab_SO* FrontModelSO() const { return frontModelSO; }
    const AddressablePrefab_SO* RearModelSO() const { return rearModelSO; }
    std::size_t LoadCount() const { return addressableLoadToMemoryHelperList.Count(); }

private:
    ModelLoaderList addressableLoadToMemoryHelperList;
    const AddressablePrefab_SO* frontModelSO = nullptr;
    const AddressablePrefab_SO* rearModelSO = nullptr;
};

} // namespace Zentavo::CarSystem
