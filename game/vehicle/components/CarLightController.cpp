/*
 * Switches the brake light by writing one shader value into a material that belongs to this car
 * alone. Init makes that material and lights it, then UpdateInit compares the brake input with the
 * threshold and SetBrakeLight writes only when the state changes.
 */
#include "game/vehicle/components/CarLightController.h"

#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <string>
#include <vector>

namespace Zentavo::InGameSystem {

namespace {

// The renderer's material at index made its own, so lighting one car leaves the others dark.
std::shared_ptr<engine::Material> OwnMaterial(engine::MeshRenderer& renderer, int index) {
    std::vector<std::shared_ptr<engine::Material>> materials = renderer.sharedMaterials();
    if (index < 0 || index >= static_cast<int>(materials.size()) || materials[index] == nullptr) {
        engine::Debug::LogError("brake light material " + std::to_string(index) + " is missing on \"" +
                                renderer.gameObject()->name + "\"");
        return nullptr;
    }
    // Only this slot gets a copy; the other slots keep the materials they share with other cars.
    auto own = std::make_shared<engine::Material>(*materials[index]);
    own->name = materials[index]->name + " (Instance)";
    materials[index] = own;
    renderer.SetSharedMaterials(std::move(materials));
    return own;
}

} // namespace

int CarLightController::_Intensity() {
    // The name is looked up on the first call only, and later calls reuse the id.
    static const int id = engine::Shader::PropertyToID("_Intensity");
    return id;
}

void CarLightController::Init(CarReferenceHolderOnCarPrefab& carReferenceHolder) {
    CarComponent::Init(carReferenceHolder);
    if (engine::MeshRenderer* renderer = carReferenceHolder.BrakeLightMeshRenderer()) {
        brakeLightMaterial = OwnMaterial(*renderer, carReferenceHolder.BrakeLightMaterialIndex());
    }
    // Cleared first because SetBrakeLight returns early when the state is unchanged; a flag
    // already true would leave the new material unlit.
    isBrakeLightOn = false;
    SetBrakeLight(true);
}

void CarLightController::SetBrakeLight(bool on) {
    if (on == isBrakeLightOn) {
        return;
    }
    // The state is recorded even without a material, so a car with no brake light simply skips the
    // write.
    isBrakeLightOn = on;
    if (brakeLightMaterial != nullptr) {
        brakeLightMaterial->SetFloat(_Intensity(), on ? brakeLightOnIntensity : brakeLightOffIntensity);
    }
}

void CarLightController::UpdateInit(float) {
    // Without a brake input the light keeps its last state, which after Init is lit.
    if (activeRaceVariablesHolder == nullptr || activeRaceVariablesHolder->brakeInput == nullptr) {
        return;
    }
    // The comparison is strict: an input of 0.1 leaves the light off, 0.2 turns it on.
    SetBrakeLight(activeRaceVariablesHolder->BrakeInput().Value > brakeInputThreshold);
}

} // namespace Zentavo::InGameSystem
