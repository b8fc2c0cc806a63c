/*
 * Keeps one table, shared by all renderers, of which material copy was made for which renderer,
 * and uses it to decide what still needs copying. FirstNamedMaterial goes through OwnMaterials, so
 * even a search can replace a renderer's materials. SetItemColor paints whatever it is given: pass
 * it materials from OwnMaterials, or the colour lands on shared ones.
 */
#include "game/catalogue/customization/CustomizationMaterialHelper.h"

#include "engine/log/Debug.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"

#include "engine/core/WeakRef.h"

#include <unordered_map>

namespace Zentavo::CarSystem {

namespace {

constexpr std::string_view InstanceMark = " (Instance)";

// Which renderer each material copy was made for. A car model copied from a live one starts out
// sharing its original's copies, so a name mark alone cannot tell whose a copy is.
struct Ownership {
    // Weak, so the table never keeps a copy alive after its renderer has dropped it.
    std::weak_ptr<engine::Material> material;
    engine::WeakRef<engine::MeshRenderer> owner;
};

std::unordered_map<const engine::Material*, Ownership>& Owned() {
    static std::unordered_map<const engine::Material*, Ownership> owned;
    return owned;
}

bool IsOwnedBy(const std::shared_ptr<engine::Material>& material, const engine::MeshRenderer& renderer) {
    const auto found = Owned().find(material.get());
    // The key is a bare address, which a new material can reuse after the old one is gone. Locking
    // the weak pointer and comparing shows that the entry is about this very material.
    return found != Owned().end() && found->second.material.lock() == material &&
           found->second.owner.get() == &renderer;
}

void ForgetGoneCopies() {
    std::erase_if(Owned(), [](const auto& entry) {
        return entry.second.material.expired() || entry.second.owner.get() == nullptr;
    });
}

} // namespace

std::vector<std::shared_ptr<engine::Material>>
CustomizationMaterialHelper::OwnMaterials(engine::MeshRenderer& renderer) {
    std::vector<std::shared_ptr<engine::Material>> materials = renderer.sharedMaterials();
    bool copied = false;
    for (std::shared_ptr<engine::Material>& material : materials) {
        if (material == nullptr || IsOwnedBy(material, renderer)) {
            continue;
        }
        auto own = std::make_shared<engine::Material>(*material);
        // The source may itself be another renderer's copy. Without this check "Paint (Instance)"
        // would gain a second mark, and IsNamed would no longer match it to "Paint".
        if (!own->name.ends_with(InstanceMark)) {
            own->name += std::string(InstanceMark);
        }
        // Clears out dead entries once per call, just before the first new copy is recorded; a
        // call that copies nothing skips the sweep.
        if (!copied) {
            ForgetGoneCopies();
        }
        Owned()[own.get()] = {own, engine::WeakRef<engine::MeshRenderer>(&renderer)};
        material = std::move(own);
        copied = true;
    }
    if (copied) {
        renderer.SetSharedMaterials(materials);
    }
    return materials;
}

std::shared_ptr<engine::Material>
CustomizationMaterialHelper::FirstNamedMaterial(engine::MeshRenderer& renderer,
                                                std::string_view materialName) {
    for (const std::shared_ptr<engine::Material>& material : OwnMaterials(renderer)) {
        if (material != nullptr && IsNamed(*material, materialName)) {
            return material;
        }
    }
    return nullptr;
}

bool CustomizationMaterialHelper::IsNamed(const engine::Material& material, std::string_view materialName) {
    const std::string_view name = material.name;
    if (name == materialName) {
        return true;
    }
    // The length test leaves no room for other text between name and mark: "Rim" matches "Rim
    // (Instance)", 3 + 11 = 14 characters, but not "Rim Gold (Instance)".
    return name.size() == materialName.size() + InstanceMark.size() && name.starts_with(materialName) &&
           name.ends_with(InstanceMark);
}

void CustomizationMaterialHelper::SetItemColor(
    const std::vector<std::shared_ptr<engine::Material>>& materials, int colorId,
    const CustomizationItem& item, const std::string& carName) {
    const auto* properties =
        dynamic_cast<const ColorCustomizationItemProperties*>(item.GetCustomizationItemProperties());
    // Casting a null pointer gives null, so an item without properties leaves here too, as does
    // one of another kind.
    if (properties == nullptr) {
        return;
    }
    const Color_SO* colorSO = properties->colorAndMaterial.colorSO;
    for (const std::shared_ptr<engine::Material>& material : materials) {
        if (material == nullptr) {
            continue;
        }
        if (colorSO == nullptr) {
            engine::Debug::LogError(carName + " aracindaki COLOR SO sorunlu!" + item.ToString());
            continue;
        }
        material->SetColor(colorId, colorSO->color);
    }
}

// Copies the shape and size only. The target keeps its own materials, so its paint survives a
// change of part.
void CustomizationMaterialHelper::CopyMesh(const engine::MeshRenderer& source, engine::MeshRenderer& target) {
    target.shape = source.shape;
    target.size = source.size;
}

} // namespace Zentavo::CarSystem
