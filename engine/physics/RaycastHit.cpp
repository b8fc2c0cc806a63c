/*
 * Finds the body and Transform behind a ray hit through its weak collider reference, so both
 * lookups give nullptr once the collider is destroyed.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* hit = collider();
    return hit != nullptr ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (const Rigidbody* body = rigidbody())
        return body->transform();
    const Collider* hit = collider();
    return hit != nullptr ? hit->transform() : nullptr;
}

} // namespace engine
