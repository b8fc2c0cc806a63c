/*
 * Collects one material per configured renderer, then paints each colour item in two steps: first
 * the colour, then the optional finish. Both steps work on the same material list, so
 * FindMaterialsAndGameObjects must have run before an item can show. Shader properties are
 * addressed by ids looked up in the constructor, and only the colour id can be replaced later by a
 * configured name.
 */
#include "game/catalogue/customization/SetColorToMaterialCustomizationApplyManager.h"

#include "engine/render/Shader.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/CustomizationMaterialHelper.h"

namespace Zentavo::CarSystem {

SetColorToMaterialCustomizationApplyManager::SetColorToMaterialCustomizationApplyManager()
    : ColorId(engine::Shader::PropertyToID("_Color")), metallicId(engine::Shader::PropertyToID("_Metallic")),
      smoothnessId(engine::Shader::PropertyToID("_Smoothness")),
      coatMaskId(engine::Shader::PropertyToID("_CoatMask")),
      coatSmoothnessId(engine::Shader::PropertyToID("_CoatSmoothness")) {}

// The material list is left out on purpose of the copied members: a copy starts with no materials
// and gets its own from FindMaterialsAndGameObjects, so it does not paint those of its source.
SetColorToMaterialCustomizationApplyManager::SetColorToMaterialCustomizationApplyManager(
    const SetColorToMaterialCustomizationApplyManager& other)
    : CustomizationApplyManager_Base(other), meshRenderers(other.meshRenderers),
      materialName(other.materialName), colorPropertyHasADifferentName(other.colorPropertyHasADifferentName),
      colorPropertyNameInShader(other.colorPropertyNameInShader), ColorId(other.ColorId),
      metallicId(other.metallicId), smoothnessId(other.smoothnessId), coatMaskId(other.coatMaskId),
      coatSmoothnessId(other.coatSmoothnessId) {}

void SetColorToMaterialCustomizationApplyManager::FindMaterialsAndGameObjects() {
    // One empty slot per renderer keeps the indices of both lists aligned even where a renderer is
    // gone or has no matching material. Running the lookup again replaces the earlier result.
    materials.assign(meshRenderers.size(), nullptr);
    for (std::size_t i = 0; i < meshRenderers.size(); ++i) {
        if (engine::MeshRenderer* renderer = meshRenderers[i].get()) {
            materials[i] = CustomizationMaterialHelper::FirstNamedMaterial(*renderer, materialName);
        }
    }
}

void SetColorToMaterialCustomizationApplyManager::ApplySelectedCustomization(const CustomizationItem& item) {
    SetColor(item);
    SetMaterialProperties(item);
}

void SetColorToMaterialCustomizationApplyManager::SetColor(const CustomizationItem& item) {
    // Resolved on each apply because the name is public configuration that is still empty when the
    // constructor runs. The result stays in ColorId and is copied with the applier.
    if (colorPropertyHasADifferentName) {
        ColorId = engine::Shader::PropertyToID(colorPropertyNameInShader);
    }
    CustomizationMaterialHelper::SetItemColor(materials, ColorId, item, CarName());
}

void SetColorToMaterialCustomizationApplyManager::SetMaterialProperties(const CustomizationItem& item) {
    const auto* properties =
        dynamic_cast<const ColorCustomizationItemProperties*>(item.GetCustomizationItemProperties());
    if (properties == nullptr) {
        RefuseItem(item, "a colour item");
        return;
    }
    const MaterialProperties_SO* finish = properties->colorAndMaterial.materialProperties;
    // A colour item may come without a finish; the materials then keep the finish values they
    // already have.
    if (finish == nullptr) {
        return;
    }
    // Shaders differ in what they offer: a material without the two coat properties still takes
    // metallic and smoothness.
    const auto setIfPresent = [](engine::Material& material, int id, float value) {
        if (material.HasProperty(id)) {
            material.SetFloat(id, value);
        }
    };
    for (const std::shared_ptr<engine::Material>& material : materials) {
        if (material == nullptr) {
            continue;
        }
        setIfPresent(*material, metallicId, finish->metallic);
        setIfPresent(*material, smoothnessId, finish->smoothness);
        setIfPresent(*material, coatMaskId, finish->coatMask);
        setIfPresent(*material, coatSmoothnessId, finish->coatSmoothness);
    }
}

// Passes the renderer references through the clone map in place. Materials already collected are
// not touched, so the lookup has to follow for them to match the remapped renderers.
void SetColorToMaterialCustomizationApplyManager::RemapReferences(const engine::CloneMap& map) {
    for (engine::WeakRef<engine::MeshRenderer>& renderer : meshRenderers) {
        map.Remap(renderer);
    }
}

} // namespace Zentavo::CarSystem
