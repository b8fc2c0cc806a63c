#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact between two colliders, as reported to one of them (OnCollisionEnter/Stay/Exit).
//
// collider, rigidbody and gameObject are the other side's. relativeVelocity is the other body's
// velocity minus this one's, taken before the step resolved the contact, so it still holds the speed
// of the impact. impulse is the total the contact applied to this side during the step. An exit
// report has no contact points.
class Collision {
public:
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
    WeakRef<Collider> colliderRef;
    WeakRef<Rigidbody> rigidbodyRef;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact at index; a default one when index is out of range.
    ContactPoint GetContact(int index) const;

    Collider* collider() const { return colliderRef.get(); }
    // nullptr when the other side is static.
    Rigidbody* rigidbody() const { return rigidbodyRef.get(); }
    // The object of the other collider.
    GameObject* gameObject() const;
    // The other body's transform, or the other collider's when it has no body.
    Transform* transform() const;
};

} // namespace engine
