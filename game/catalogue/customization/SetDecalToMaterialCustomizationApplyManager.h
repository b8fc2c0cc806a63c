#pragma once

#include "engine/core/WeakRef.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "game/catalogue/customization/CustomizationApplyManager_Base.h"
#include "game/foundation/assets/AddressableLoadToMemoryHelper.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::CarSystem {

// Holds the body materials that carry the two decal slots. Decal items put nothing on the car yet:
// a decal texture reaches the body only through SetTexture.
class SetDecalToMaterialCustomizationApplyManager : public CustomizationApplyManager_Base {
public:
    SetDecalToMaterialCustomizationApplyManager() = default;
    SetDecalToMaterialCustomizationApplyManager(const SetDecalToMaterialCustomizationApplyManager& other)
        : CustomizationApplyManager_Base(other), meshRenderers(other.meshRenderers),
          materialName(other.materialName) {}

    // Configuration.
    std::vector<engine::WeakRef<engine::MeshRenderer>> meshRenderers;
    std::string materialName;

    void FindMaterialsAndGameObjects() override;
    void ApplySelectedCustomization(const CustomizationItem& item) override { (void)item; }
    // Gives the decal texture's load back, when there is one.
    void OnDisableInit() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Puts the texture in both decal slots of every material.
    void SetTexture(const std::shared_ptr<engine::Texture>& texture);

    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials; }

private:
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<Helper::AddressableLoadToMemoryHelper<engine::Texture2D>> helper;
};

} // namespace Zentavo::CarSystem
