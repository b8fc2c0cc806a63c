#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The world box around what is drawn under a transform, for placing wheel colliders and pivots
// at the middle of a wheel model whatever its own origin.
struct KARVO_GetBounds {
    // The box around every renderer under the transform; an empty box at the transform's
    // position when nothing is drawn there.
    static engine::Bounds GetBounds(const engine::Transform& transform);
    static engine::Vector3 GetBoundsCenter(const engine::Transform& transform);
    static float MaxBoundsExtent(const engine::Transform& transform);
};
