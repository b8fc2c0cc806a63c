/*
 * Answers for the other side of a contact through weak references, with nullptr or a default
 * contact when there is nothing to give.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount())
        return {};
    return contacts[static_cast<size_t>(index)];
}

GameObject* Collision::gameObject() const {
    const Collider* other = collider();
    return other != nullptr ? other->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    // The body comes first because the collider may sit on a child object with a transform of its
    // own.
    if (const Rigidbody* body = rigidbody())
        return body->transform();
    const Collider* other = collider();
    return other != nullptr ? other->transform() : nullptr;
}

} // namespace engine
