#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

// Turns a car see-through while it is a ghost and back again: every renderer of the car except
// its shadow plane swaps its materials for the ghost material and later gets its own back.
class CarMaterialChanger {
public:
    static constexpr const char* shadowPlaneName = "ShadowPlane";

    engine::Color resetColor = engine::Color::white();
    std::shared_ptr<engine::Material> carGhostMaterial;
    std::vector<engine::WeakRef<engine::MeshRenderer>> carRenderers;
    std::unordered_map<engine::WeakRef<engine::MeshRenderer>, std::vector<std::shared_ptr<engine::Material>>>
        initialMaterials;
    std::vector<std::shared_ptr<engine::Material>> materialsToChange;

    // Finds the car's renderers under rootTransform and records their materials.
    void Init(engine::Transform* rootTransform);
    void MakeTheCarGhost();
    void ResetCarToInitialMaterials();
};

} // namespace Zentavo::InGameSystem
