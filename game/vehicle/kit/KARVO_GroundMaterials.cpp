#include "game/vehicle/kit/KARVO_GroundMaterials.h"

#include "engine/assets/Resources.h"
#include "engine/physics/PhysicMaterial.h"

KARVO_GroundMaterials* KARVO_GroundMaterials::Instance() {
    return engine::Resources::Load<KARVO_GroundMaterials>("KARVO_GroundMaterials");
}

std::shared_ptr<engine::PhysicMaterial>
KARVO_GroundMaterials::GroundMaterial(std::string_view surfaceName) const {
    for (const GroundMaterialFrictions& row : frictions) {
        if (row.groundMaterialName == surfaceName) {
            return row.groundMaterial;
        }
    }
    return nullptr;
}

int KARVO_GroundMaterials::RowFor(const engine::PhysicMaterial* material) const {
    int found = 0;
    if (material == nullptr) {
        return found;
    }
    for (std::size_t i = 0; i < frictions.size(); ++i) {
        if (frictions[i].groundMaterial.get() == material) {
            found = static_cast<int>(i);
        }
    }
    return found;
}

const KARVO_GroundMaterials::GroundMaterialFrictions& KARVO_GroundMaterials::Row(int index) const {
    static const GroundMaterialFrictions asphalt{};
    if (index < 0 || index >= static_cast<int>(frictions.size())) {
        return frictions.empty() ? asphalt : frictions.front();
    }
    return frictions[static_cast<std::size_t>(index)];
}

void KARVO_GroundMaterials::OnEnable() {
    for (GroundMaterialFrictions& row : frictions) {
        if (row.groundMaterial == nullptr) {
            row.groundMaterial = std::make_shared<engine::PhysicMaterial>(row.groundMaterialName);
        }
    }
}

void KARVO_GroundMaterials::GroundMaterialFrictions::Describe(
    engine::reflect::Describer<GroundMaterialFrictions>& d) {
    d.Field("groundMaterial", "", &GroundMaterialFrictions::groundMaterialName);
    d.Field("forwardStiffness", "", &GroundMaterialFrictions::forwardStiffness);
    d.Field("sidewaysStiffness", "", &GroundMaterialFrictions::sidewaysStiffness);
    d.Field("slip", "", &GroundMaterialFrictions::slip);
    d.Field("damp", "", &GroundMaterialFrictions::damp);
    d.Field("volume", "", &GroundMaterialFrictions::volume);
}

void KARVO_GroundMaterials::Describe(engine::reflect::Describer<KARVO_GroundMaterials>& d) {
    d.Field("frictions", "", &KARVO_GroundMaterials::frictions);
}
