/*
 * Remembers each renderer's materials in Init, so that the swap to the ghost material can be
 * undone. Init has to run before the other two methods, and while the car wears its own materials,
 * because whatever it finds then is what the reset restores.
 */
#include "game/vehicle/components/CarMaterialChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Zentavo::InGameSystem {

void CarMaterialChanger::Init(engine::Transform* rootTransform) {
    // Old records go first, so a null root leaves nothing to swap and a second Init does not mix
    // two cars.
    carRenderers.clear();
    initialMaterials.clear();
    if (rootTransform == nullptr) {
        return;
    }
    for (engine::MeshRenderer* renderer :
         rootTransform->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (renderer->gameObject()->name != shadowPlaneName) {
            carRenderers.emplace_back(renderer);
        }
    }
    if (carGhostMaterial != nullptr) {
        carGhostMaterial->SetMainColor(resetColor);
    }
    for (const auto& renderer : carRenderers) {
        initialMaterials[renderer] = renderer->sharedMaterials();
    }
}

void CarMaterialChanger::MakeTheCarGhost() {
    for (const auto& ref : carRenderers) {
        engine::MeshRenderer* renderer = ref.get();
        if (renderer == nullptr) {
            continue;
        }
        const std::size_t count = renderer->sharedMaterials().size();
        if (count > 1) {
            // The number of slots is kept: a renderer with three materials gets the ghost material
            // three times, so no part of the mesh loses its material.
            materialsToChange.assign(count, carGhostMaterial);
            renderer->SetSharedMaterials(materialsToChange);
        } else {
            renderer->SetSharedMaterial(carGhostMaterial);
        }
    }
}

void CarMaterialChanger::ResetCarToInitialMaterials() {
    for (const auto& ref : carRenderers) {
        engine::MeshRenderer* renderer = ref.get();
        const auto recorded = initialMaterials.find(ref);
        // A renderer destroyed since Init is passed over.
        if (renderer != nullptr && recorded != initialMaterials.end()) {
            renderer->SetSharedMaterials(recorded->second);
        }
    }
}

} // namespace Zentavo::InGameSystem
