#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/customization/CustomizationApplyManager_Base.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::CarSystem {

// Paints a colour item on one named material of each configured renderer (body, calipers, windows),
// with the finish of its material properties where the material has those properties.
class SetColorToMaterialCustomizationApplyManager : public CustomizationApplyManager_Base {
public:
    SetColorToMaterialCustomizationApplyManager();
    SetColorToMaterialCustomizationApplyManager(const SetColorToMaterialCustomizationApplyManager& other);

    // Configuration.
    std::vector<engine::WeakRef<engine::MeshRenderer>> meshRenderers;
    std::string materialName;
    bool colorPropertyHasADifferentName = false;
    std::string colorPropertyNameInShader;

    // Slot i: renderer i's own material of the configured name, or empty when it has none.
    void FindMaterialsAndGameObjects() override;
    void ApplySelectedCustomization(const CustomizationItem& item) override;
    void RemapReferences(const engine::CloneMap& map) override;

    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials; }

private:
    void SetColor(const CustomizationItem& item);
    void SetMaterialProperties(const CustomizationItem& item);

    std::vector<std::shared_ptr<engine::Material>> materials;
    int ColorId;
    int metallicId;
    int smoothnessId;
    int coatMaskId;
    int coatSmoothnessId;
};

} // namespace Zentavo::CarSystem
