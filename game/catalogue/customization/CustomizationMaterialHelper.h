#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::CarSystem {

class CustomizationItem;

// What the appliers do to a car model's renderers: give a renderer its own copies of its materials
// (so painting one car never paints the others made from the same template), find materials by
// name, paint an item's colour and copy a part's mesh.
class CustomizationMaterialHelper {
public:
    // The renderer's own material copies, made on first use (asking again gives the same copies); a
    // copy's name carries the engine's " (Instance)" mark.
    static std::vector<std::shared_ptr<engine::Material>> OwnMaterials(engine::MeshRenderer& renderer);
    // The material is the one designers named, before or after it was copied for a renderer.
    static bool IsNamed(const engine::Material& material, std::string_view materialName);
    // The first of the renderer's own materials that carries that name; nullptr when none does.
    static std::shared_ptr<engine::Material> FirstNamedMaterial(engine::MeshRenderer& renderer,
                                                                std::string_view materialName);

    // Sets the colour property of every material to the colour item's colour. An item without
    // colour properties changes nothing; one without a colour logs, for each material, the car's
    // name with " aracindaki COLOR SO sorunlu!" and the item, and leaves the material as it is.
    static void SetItemColor(const std::vector<std::shared_ptr<engine::Material>>& materials, int colorId,
                             const CustomizationItem& item, const std::string& carName);

    // Gives the target the mesh the source draws.
    static void CopyMesh(const engine::MeshRenderer& source, engine::MeshRenderer& target);
};

} // namespace Zentavo::CarSystem
