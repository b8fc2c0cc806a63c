#pragma once

#include "engine/render/Material.h"
#include "game/catalogue/customization/CustomizationApplyManager_Base.h"
#include "game/foundation/variables/LODMeshHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::CarSystem {

// Paints a colour item on every material of the configured name in every level of detail of a part
// (the rims). Only the colour: the finish stays as the model has it.
class SetColorToMaterialWithLODCustomizationApplyManager : public CustomizationApplyManager_Base {
public:
    SetColorToMaterialWithLODCustomizationApplyManager();
    SetColorToMaterialWithLODCustomizationApplyManager(
        const SetColorToMaterialWithLODCustomizationApplyManager& other);

    // Configuration.
    std::vector<Common::LODMeshHolder> LODMeshHolders;
    std::string materialName;
    bool colorPropertyHasADifferentName = false;
    std::string colorPropertyNameInShader;

    // Every own material of that name of every renderer of every level.
    void FindMaterialsAndGameObjects() override;
    void ApplySelectedCustomization(const CustomizationItem& item) override;
    void RemapReferences(const engine::CloneMap& map) override;

    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials; }

private:
    std::vector<std::shared_ptr<engine::Material>> materials;
    int ColorId;
};

} // namespace Zentavo::CarSystem
