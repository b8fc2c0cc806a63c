#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/audio/SoundGroup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class PhysicMaterial;
} // namespace engine

// The grip of every kind of ground the cars drive on, one row per surface. A wheel finds its row by
// the physics material of the collider under it; row 0 (asphalt) serves every surface without a
// row of its own and a wheel in the air.
//
// Rows name their surface; the asset makes one shared physics material per row, and tracks put
// that material (GroundMaterial(name)) on their colliders, since a row matches the very material
// object and not one with the same numbers. Loaded once, as "KARVO_GroundMaterials".
//
// Terrain grounds blend several surfaces under one material: a terrain entry names that material
// and, per texture layer, the row the layer drives on. Our grounds carry a single layer, so a
// wheel on a terrain takes the row of the entry's first layer.
class KARVO_GroundMaterials : public engine::DataAsset {
public:
    // One surface: the stiffness its tyres get, the slip above which it counts as skidding, the
    // wheels' damping on it and its skid sound.
    struct GroundMaterialFrictions {
        std::string groundMaterialName;
        float forwardStiffness = 1.0f;
        float sidewaysStiffness = 1.0f;
        float slip = 0.25f;
        float damp = 1.0f;
        float volume = 1.0f;
        // Tyre smoke puffs a second while a wheel skids on this ground.
        float smokeRate = 0.0f;
        // The skid sound, made into groundSound when the asset loads; no clip name, no sound.
        Zentavo::Common::SoundGroup groundSoundDescription;

        // Run-time parts: the surface's material (made when the asset loads) and its sound.
        std::shared_ptr<engine::PhysicMaterial> groundMaterial;
        std::shared_ptr<engine::AudioClip> groundSound;

        static void Describe(engine::reflect::Describer<GroundMaterialFrictions>& d);
    };

    // A terrain layer and the row of frictions it drives on.
    struct SplatmapIndex {
        int index = 0;
        std::string groundMaterialName;

        static void Describe(engine::reflect::Describer<SplatmapIndex>& d);
    };

    // A terrain material and the rows of its texture layers, in layer order.
    struct TerrainFrictions {
        std::string groundMaterialName;
        std::vector<SplatmapIndex> splatmapIndexes;
        // Made when the asset loads.
        std::shared_ptr<engine::PhysicMaterial> groundMaterial;

        static void Describe(engine::reflect::Describer<TerrainFrictions>& d);
    };

    std::vector<GroundMaterialFrictions> frictions;
    std::vector<TerrainFrictions> terrainFrictions;

    // The asset, loaded on first use; nullptr when it is missing.
    static KARVO_GroundMaterials* Instance();

    // The material of the row (or terrain entry) with that surface name, or nullptr.
    std::shared_ptr<engine::PhysicMaterial> GroundMaterial(std::string_view surfaceName) const;
    // The row for a collider's material: the last row holding that very material; else the row of
    // the first layer of the terrain entry holding it (a layer naming no row gives row 0); else
    // row 0.
    int RowFor(const engine::PhysicMaterial* material) const;
    // The row at index; a built-in asphalt row when the table is empty or index is outside it.
    const GroundMaterialFrictions& Row(int index) const;

    void OnEnable() override;
    static void Describe(engine::reflect::Describer<KARVO_GroundMaterials>& d);
};
