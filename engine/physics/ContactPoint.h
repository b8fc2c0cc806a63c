#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// One point of a contact, seen from the collider receiving the report: normal points from the other
// collider into this one, so pushing this body along it moves it away. separation is negative while
// the two overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    WeakRef<Collider> thisColliderRef;
    WeakRef<Collider> otherColliderRef;

    Collider* thisCollider() const { return thisColliderRef.get(); }
    Collider* otherCollider() const { return otherColliderRef.get(); }
};

} // namespace engine
