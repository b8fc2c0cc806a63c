/*
 * Keeps one material slot per configured renderer, filled by the lookup, and writes a given
 * texture to the left and right decal properties of the filled slots. SetTexture reaches only
 * materials found by an earlier lookup.
 */
#include "game/catalogue/customization/SetDecalToMaterialCustomizationApplyManager.h"

#include "game/catalogue/customization/CustomizationMaterialHelper.h"
#include "game/foundation/text/StringHelper.h"

namespace Zentavo::CarSystem {

void SetDecalToMaterialCustomizationApplyManager::FindMaterialsAndGameObjects() {
    // Slots of missing renderers or names stay null, which is why SetTexture tests each one.
    materials.assign(meshRenderers.size(), nullptr);
    for (std::size_t i = 0; i < meshRenderers.size(); ++i) {
        if (engine::MeshRenderer* renderer = meshRenderers[i].get()) {
            materials[i] = CustomizationMaterialHelper::FirstNamedMaterial(*renderer, materialName);
        }
    }
}

// Dropping the helper after the release makes a second call do nothing, so the load is given back
// once.
void SetDecalToMaterialCustomizationApplyManager::OnDisableInit() {
    if (helper != nullptr) {
        helper->ReleaseInstance();
        helper.reset();
    }
}

void SetDecalToMaterialCustomizationApplyManager::SetTexture(
    const std::shared_ptr<engine::Texture>& texture) {
    for (const std::shared_ptr<engine::Material>& material : materials) {
        if (material != nullptr) {
            material->SetTexture(Common::StringHelper::DecalRight(), texture);
            material->SetTexture(Common::StringHelper::DecalLeft(), texture);
        }
    }
}

void SetDecalToMaterialCustomizationApplyManager::RemapReferences(const engine::CloneMap& map) {
    for (engine::WeakRef<engine::MeshRenderer>& renderer : meshRenderers) {
        map.Remap(renderer);
    }
}

} // namespace Zentavo::CarSystem
