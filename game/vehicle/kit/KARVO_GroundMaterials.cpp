/*
 * Turns the surface table into friction rows for wheels and shared physics materials for
 * colliders. Enabling the asset fills in missing materials and sounds; after that GroundMaterial
 * leads from a name to a material, and RowFor leads from a material to an index that Row turns
 * into data. Both directions rely on the same material objects staying in place, because RowFor
 * compares pointers.
 */
#include "game/vehicle/kit/KARVO_GroundMaterials.h"

#include "engine/assets/Resources.h"
#include "engine/physics/PhysicMaterial.h"
#include "game/foundation/audio/SoundPlayer.h"

KARVO_GroundMaterials* KARVO_GroundMaterials::Instance() {
    return engine::Resources::Load<KARVO_GroundMaterials>("KARVO_GroundMaterials");
}

std::shared_ptr<engine::PhysicMaterial>
KARVO_GroundMaterials::GroundMaterial(std::string_view surfaceName) const {
    // Rows are searched before terrain entries and the first match wins, so a name present in both
    // gives the row's material.
    for (const GroundMaterialFrictions& row : frictions) {
        if (row.groundMaterialName == surfaceName) {
            return row.groundMaterial;
        }
    }
    for (const TerrainFrictions& terrain : terrainFrictions) {
        if (terrain.groundMaterialName == surfaceName) {
            return terrain.groundMaterial;
        }
    }
    return nullptr;
}

int KARVO_GroundMaterials::RowFor(const engine::PhysicMaterial* material) const {
    int found = 0;
    if (material == nullptr) {
        return found;
    }
    bool matched = false;
    // There is no early exit: if rows 2 and 5 share a material, the result is 5.
    for (std::size_t i = 0; i < frictions.size(); ++i) {
        if (frictions[i].groundMaterial.get() == material) {
            found = static_cast<int>(i);
            matched = true;
        }
    }
    if (matched) {
        return found;
    }
    for (const TerrainFrictions& terrain : terrainFrictions) {
        // An entry without layers is passed over, so a later entry with the same material can
        // still match.
        if (terrain.groundMaterial.get() == material && !terrain.splatmapIndexes.empty()) {
            const int index = terrain.splatmapIndexes.front().index;
            // With 4 rows, a layer index of 3 gives row 3, while 4 or -1 gives row 0.
            return index >= 0 && index < static_cast<int>(frictions.size()) ? index : 0;
        }
    }
    return found;
}

const KARVO_GroundMaterials::GroundMaterialFrictions& KARVO_GroundMaterials::Row(int index) const {
    // Static because it is returned by reference and must outlive the call.
    static const GroundMaterialFrictions asphalt{};
    if (index < 0 || index >= static_cast<int>(frictions.size())) {
        // An index outside a filled table gives its first row; the built-in defaults serve only an
        // empty table, for which RowFor still answers 0.
        return frictions.empty() ? asphalt : frictions.front();
    }
    return frictions[static_cast<std::size_t>(index)];
}

void KARVO_GroundMaterials::OnEnable() {
    for (GroundMaterialFrictions& row : frictions) {
        // Made only when absent, so enabling again keeps the object that colliders may already
        // hold; a replacement would no longer match in RowFor.
        if (row.groundMaterial == nullptr) {
            row.groundMaterial = std::make_shared<engine::PhysicMaterial>(row.groundMaterialName);
        }
        if (row.groundSound == nullptr && !row.groundSoundDescription.clip.empty()) {
            row.groundSound = Zentavo::Common::SoundPlayer::ClipFor(row.groundSoundDescription);
        }
    }
    for (TerrainFrictions& terrain : terrainFrictions) {
        if (terrain.groundMaterial == nullptr) {
            terrain.groundMaterial = std::make_shared<engine::PhysicMaterial>(terrain.groundMaterialName);
        }
    }
}

void KARVO_GroundMaterials::GroundMaterialFrictions::Describe(
    engine::reflect::Describer<GroundMaterialFrictions>& d) {
    // What is described here is the surface name; the material object is a run-time part made in
    // OnEnable.
    d.Field("groundMaterial", "", &GroundMaterialFrictions::groundMaterialName);
    d.Field("forwardStiffness", "", &GroundMaterialFrictions::forwardStiffness);
    d.Field("sidewaysStiffness", "", &GroundMaterialFrictions::sidewaysStiffness);
    d.Field("slip", "", &GroundMaterialFrictions::slip);
    d.Field("damp", "", &GroundMaterialFrictions::damp);
    d.Field("volume", "", &GroundMaterialFrictions::volume);
    d.Field("smokeRate", "", &GroundMaterialFrictions::smokeRate);
    d.Field("groundSound", "", &GroundMaterialFrictions::groundSoundDescription);
}

void KARVO_GroundMaterials::SplatmapIndex::Describe(engine::reflect::Describer<SplatmapIndex>& d) {
    d.Field("index", "", &SplatmapIndex::index);
    // RowFor goes by the index alone; this name takes no part in the lookup.
    d.Field("groundMaterial", "", &SplatmapIndex::groundMaterialName);
}

void KARVO_GroundMaterials::TerrainFrictions::Describe(engine::reflect::Describer<TerrainFrictions>& d) {
    d.Field("groundMaterial", "", &TerrainFrictions::groundMaterialName);
    d.Field("splatmapIndexes", "", &TerrainFrictions::splatmapIndexes);
}

void KARVO_GroundMaterials::Describe(engine::reflect::Describer<KARVO_GroundMaterials>& d) {
    d.Field("frictions", "", &KARVO_GroundMaterials::frictions);
    d.Field("terrainFrictions", "", &KARVO_GroundMaterials::terrainFrictions);
}
