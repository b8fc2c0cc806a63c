/*
 * Enters a collider in the physics world on enable and takes it out on disable or, if it is still
 * registered, on destruction.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsInternals.h"

namespace engine {

using namespace physics_detail;

Collider::Collider() = default;
// PerInstance gives the copy fresh state, so a clone starts unregistered and shares no Bullet
// objects with its source.
Collider::Collider(const Collider& other) = default;

Collider::~Collider() {
    if (state->registered)
        WorldAccess::Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state->registered)
        WorldAccess::RefreshStructure();
    return state->body;
}

void Collider::OnEnable() {
    WorldAccess::Register(*this);
}

void Collider::OnDisable() {
    WorldAccess::Unregister(*this);
}

} // namespace engine
