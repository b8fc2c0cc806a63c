#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

// The simple shapes the game's cars, wheels and tracks are drawn with.
enum class PrimitiveShape { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

// Whether a renderer casts a shadow from the scene's lights.
enum class ShadowCastingMode { Off, On };

// Draws a shape on its object with its materials, for every camera whose culling mask shows the
// object's layer. The shared materials may be shared with other renderers; material() gives this
// renderer a copy of its own on first use, so a change made through it colours this one alone.
class MeshRenderer final : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    PrimitiveShape shape = PrimitiveShape::Cube;
    // The shape's size in the object's local space.
    Vector3 size = Vector3::one();
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);
    std::shared_ptr<Material> sharedMaterial() const {
        return materials.empty() ? nullptr : materials.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own copy of its first material; nullptr when it has none.
    std::shared_ptr<Material> material();

    // Enabled renderers on objects active in the hierarchy, in the order they were enabled.
    static std::vector<MeshRenderer*> ActiveRenderers();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials;
    bool ownsFirstMaterial = false;
};

} // namespace engine
