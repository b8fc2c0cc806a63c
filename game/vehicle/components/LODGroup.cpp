/*
 * Computes one world box around the renderers of all levels, and redirects the renderer references
 * when the group is cloned. The box is a snapshot: it changes only when RecalculateBounds runs,
 * not when levels are set or the object moves.
 */
#include "game/vehicle/components/LODGroup.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Zentavo::InGameSystem {

void LODGroup::RecalculateBounds() {
    groupBounds = engine::Bounds(transform()->position(), engine::Vector3::zero());
    bool first = true;
    for (const LOD& level : lods) {
        for (const auto& ref : level.renderers) {
            const engine::MeshRenderer* renderer = ref.get();
            if (renderer == nullptr) {
                continue;
            }
            const engine::Transform* at = renderer->transform();
            const engine::Vector3 scale = at->lossyScale();
            // Mirrored objects have a negative scale, so the absolute value keeps the extents
            // positive. Example: a size of 0.6, 0.6, 0.2 at scale 1 gives halves of 0.3, 0.3, 0.1
            // and a reach of about 0.44 on each axis.
            const engine::Vector3 half{std::abs(renderer->size.x * scale.x) * 0.5f,
                                       std::abs(renderer->size.y * scale.y) * 0.5f,
                                       std::abs(renderer->size.z * scale.z) * 0.5f};
            // The shape may be turned: a box as wide as its longest side holds it either way.
            const float reach = half.magnitude();
            const engine::Vector3 corner{reach, reach, reach};
            // The first live renderer replaces the starting point; growing the box from that point
            // would always include the group's own position.
            if (first) {
                groupBounds.SetMinMax(at->position() - corner, at->position() + corner);
                first = false;
            } else {
                groupBounds.Encapsulate(at->position() - corner);
                groupBounds.Encapsulate(at->position() + corner);
            }
        }
    }
}

void LODGroup::RemapReferences(const engine::CloneMap& map) {
    for (LOD& level : lods) {
        for (auto& renderer : level.renderers) {
            map.Remap(renderer);
        }
    }
}

} // namespace Zentavo::InGameSystem
