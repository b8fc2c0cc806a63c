/*
 * Measures what is drawn under a transform as one box aligned to the world axes. Each renderer's
 * local size is carried into world space, the resulting boxes are merged, and the centre and
 * largest half-size are read from the merged box. Nothing is cached, so each query walks the
 * children again.
 */
#include "game/vehicle/kit/KARVO_GetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>

namespace {

// The world box of one renderer's shape: its eight local corners carried through the pose.
engine::Bounds RendererBounds(const engine::MeshRenderer& renderer) {
    const engine::Transform& at = *renderer.transform();
    const engine::Vector3 half = renderer.size * 0.5f;
    // Starts at a real corner, since a box started at the world origin would stretch to include
    // it.
    engine::Bounds box(at.TransformPoint(-half), engine::Vector3::zero());
    // The three bits of corner pick the signs: 5 is binary 101, giving +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 local((corner & 1) != 0 ? half.x : -half.x,
                                    (corner & 2) != 0 ? half.y : -half.y,
                                    (corner & 4) != 0 ? half.z : -half.z);
        box.Encapsulate(at.TransformPoint(local));
    }
    return box;
}

} // namespace

engine::Bounds KARVO_GetBounds::GetBounds(const engine::Transform& transform) {
    bool any = false;
    engine::Bounds box(transform.position(), engine::Vector3::zero());
    for (const engine::MeshRenderer* renderer :
         transform.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Bounds own = RendererBounds(*renderer);
        if (any) {
            box.Encapsulate(own);
        } else {
            // The first box replaces the starting point, so a pivot lying away from the model does
            // not enlarge the result.
            box = own;
            any = true;
        }
    }
    return box;
}

engine::Vector3 KARVO_GetBounds::GetBoundsCenter(const engine::Transform& transform) {
    return GetBounds(transform).center;
}

float KARVO_GetBounds::MaxBoundsExtent(const engine::Transform& transform) {
    const engine::Vector3 extents = GetBounds(transform).extents;
    return std::max({extents.x, extents.y, extents.z});
}
