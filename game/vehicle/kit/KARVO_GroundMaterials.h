#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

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

        // Run-time parts: the surface's material (made when the asset loads) and its sound.
        std::shared_ptr<engine::PhysicMaterial> groundMaterial;
        std::shared_ptr<engine::AudioClip> groundSound;

        static void Describe(engine::reflect::Describer<GroundMaterialFrictions>& d);
    };

    std::vector<GroundMaterialFrictions> frictions;

    // The asset, loaded on first use; nullptr when it is missing.
    static KARVO_GroundMaterials* Instance();

    // The material of the row with that surface name, or nullptr.
    std::shared_ptr<engine::PhysicMaterial> GroundMaterial(std::string_view surfaceName) const;
    // The row for a collider's material: the last row holding that very material, else row 0.
    int RowFor(const engine::PhysicMaterial* material) const;
    // The row at index; a built-in asphalt row when the table is empty or index is outside it.
    const GroundMaterialFrictions& Row(int index) const;

    void OnEnable() override;
    static void Describe(engine::reflect::Describer<KARVO_GroundMaterials>& d);
};
