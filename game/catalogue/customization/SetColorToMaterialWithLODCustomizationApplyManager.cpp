/*
 * Gathers the materials of one name from the renderers of all levels of detail into a single flat
 * list, then gives a colour item to that whole list at once. Painting the levels together keeps
 * the part from changing colour when the level switches. The list is filled only by
 * FindMaterialsAndGameObjects, which therefore has to run before an item is applied and again
 * after the references are remapped.
 */
#include "game/catalogue/customization/SetColorToMaterialWithLODCustomizationApplyManager.h"

#include "engine/render/Shader.h"
#include "game/catalogue/customization/CustomizationMaterialHelper.h"
#include "game/catalogue/customization/LODMeshHolderRemap.h"

namespace Zentavo::CarSystem {

SetColorToMaterialWithLODCustomizationApplyManager::SetColorToMaterialWithLODCustomizationApplyManager()
    : ColorId(engine::Shader::PropertyToID("_Color")) {}

// Copies the configuration and the colour id but not the collected materials, so a copy paints
// nothing until its own lookup has run.
SetColorToMaterialWithLODCustomizationApplyManager::SetColorToMaterialWithLODCustomizationApplyManager(
    const SetColorToMaterialWithLODCustomizationApplyManager& other)
    : CustomizationApplyManager_Base(other), LODMeshHolders(other.LODMeshHolders),
      materialName(other.materialName), colorPropertyHasADifferentName(other.colorPropertyHasADifferentName),
      colorPropertyNameInShader(other.colorPropertyNameInShader), ColorId(other.ColorId) {}

void SetColorToMaterialWithLODCustomizationApplyManager::FindMaterialsAndGameObjects() {
    // The loops below only append, so without this a second lookup would list materials twice.
    materials.clear();
    for (const Common::LODMeshHolder& level : LODMeshHolders) {
        for (const engine::WeakRef<engine::MeshRenderer>& reference : level.MeshRenderers()) {
            engine::MeshRenderer* renderer = reference.get();
            if (renderer == nullptr) {
                continue;
            }
            for (const std::shared_ptr<engine::Material>& material :
                 CustomizationMaterialHelper::OwnMaterials(*renderer)) {
                // A renderer may add several materials or none, so positions in the list say
                // nothing about the renderer. Three levels of four renderers with one match each
                // give 12 entries.
                if (material != nullptr && CustomizationMaterialHelper::IsNamed(*material, materialName)) {
                    materials.push_back(material);
                }
            }
        }
    }
}

void SetColorToMaterialWithLODCustomizationApplyManager::ApplySelectedCustomization(
    const CustomizationItem& item) {
    if (colorPropertyHasADifferentName) {
        ColorId = engine::Shader::PropertyToID(colorPropertyNameInShader);
    }
    CustomizationMaterialHelper::SetItemColor(materials, ColorId, item, CarName());
}

void SetColorToMaterialWithLODCustomizationApplyManager::RemapReferences(const engine::CloneMap& map) {
    RemapLevels(LODMeshHolders, map);
}

} // namespace Zentavo::CarSystem
