#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray struck: the point, the surface normal there, the distance from the ray's origin and the
// collider. triangleIndex is the mesh triangle for a mesh collider, else -1.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangleIndex = -1;
    WeakRef<Collider> colliderRef;

    Collider* collider() const { return colliderRef.get(); }
    // The body the collider moves with, or nullptr.
    Rigidbody* rigidbody() const;
    // The body's transform, or the collider's when it has no body.
    Transform* transform() const;
};

} // namespace engine
