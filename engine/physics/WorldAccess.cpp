/*
 * Joins colliders, bodies and wheels to the physics world, takes them out again, and brings one
 * body up to date on request. Joining takes an id from a shared counter, lists the component and
 * sets structureDirty; links between components wait for the next SyncStructure, though a body is
 * built at once. Leaving clears the pointers that other states hold to the component, and goes
 * through PhysicsWorld::Existing so that it copes with a world already gone. Refresh syncs
 * structure, settings and pose in that order, as each step relies on the one before.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/WorldImpl.h"

#include <algorithm>

// Components joining and leaving the world, and the catch-up a component asks for before a call.

namespace engine::physics_detail {

void WorldAccess::Register(Collider& collider) {
    ColliderState& state = State(collider);
    if (state.registered)
        return;
    WorldImpl& world = Impl(PhysicsWorld::Get());
    state.id = world.nextId++;
    state.registered = true;
    world.colliders.push_back(&collider);
    world.structureDirty = true;
}

void WorldAccess::Unregister(Collider& collider) {
    ColliderState& state = State(collider);
    if (!state.registered)
        return;
    state.registered = false;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    world.RemoveColliderObject(state);
    if (state.placedAsChild && state.body != nullptr) {
        RigidbodyState& body = State(*state.body);
        // Take the shape out of the compound now: it goes with this collider.
        std::erase(body.children, &collider);
        body.shapeDirty = true;
        // Rebuilt here and not at the next sync, because the old compound points at this
        // collider's shape. children was trimmed first, since the new compound is made from that
        // list.
        world.ApplyBodySettings(*state.body, true);
    }
    state.placedAsChild = false;
    state.body = nullptr;
    std::erase(world.colliders, &collider);
    world.structureDirty = true;
}

void WorldAccess::Register(Rigidbody& body) {
    RigidbodyState& state = State(body);
    if (state.registered)
        return;
    WorldImpl& world = Impl(PhysicsWorld::Get());
    state.id = world.nextId++;
    state.registered = true;
    state.body->setUserPointer(&body);
    state.poseKnown = false;
    world.bodies.push_back(&body);
    world.structureDirty = true;
    // registered has to be true by now: ApplyBodySettings puts only registered bodies into the
    // Bullet world.
    world.ApplyBodySettings(body, true);
    state.syncedPosition = body.transform()->position();
    state.syncedRotation = body.transform()->rotation();
    state.poseKnown = true;
}

void WorldAccess::Unregister(Rigidbody& body) {
    RigidbodyState& state = State(body);
    if (!state.registered)
        return;
    state.registered = false;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    if (state.inWorld)
        world.world.removeRigidBody(state.body.get());
    state.inWorld = false;
    // Its colliders stay behind as static ones (or move to a body further up) at the next sync.
    for (Collider* collider : world.colliders) {
        ColliderState& c = State(*collider);
        if (c.body == &body) {
            // The shape need not be detached singly here, as the whole compound is dropped below.
            c.placedAsChild = false;
            if (c.objectFollows == &body)
                world.RemoveColliderObject(c);
            c.body = nullptr;
        }
    }
    for (WheelCollider* wheel : world.wheels) {
        if (State(*wheel).body == &body)
            State(*wheel).body = nullptr;
    }
    state.children.clear();
    state.wheels.clear();
    // Makes a later Register build in full and read the pose from the transform.
    state.built = false;
    // Bullet's body holds a plain pointer to its shape, so it is switched to the empty one before
    // the compound is freed.
    state.body->setCollisionShape(state.emptyShape.get());
    state.compound.reset();
    std::erase(world.bodies, &body);
    world.structureDirty = true;
}

void WorldAccess::Register(WheelCollider& wheel) {
    WheelState& state = State(wheel);
    if (state.registered)
        return;
    WorldImpl& world = Impl(PhysicsWorld::Get());
    state.id = world.nextId++;
    state.registered = true;
    state.grounded = false;
    world.wheels.push_back(&wheel);
    world.structureDirty = true;
}

void WorldAccess::Unregister(WheelCollider& wheel) {
    WheelState& state = State(wheel);
    if (!state.registered)
        return;
    state.registered = false;
    state.grounded = false;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    // The body's list holds plain pointers. If this was its last wheel, the next ApplyBodySettings
    // can hand the body back to world gravity.
    if (state.body != nullptr)
        std::erase(State(*state.body).wheels, &wheel);
    state.body = nullptr;
    std::erase(world.wheels, &wheel);
    world.structureDirty = true;
}

void WorldAccess::Refresh(const Rigidbody& body) {
    const RigidbodyState& state = State(body);
    if (!state.registered)
        return;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    Rigidbody& mutableBody = const_cast<Rigidbody&>(body);
    world.SyncStructure(false);
    world.ApplyBodySettings(mutableBody, State(body).shapeDirty);
    RigidbodyState& s = State(body);
    const Transform* t = body.transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    // Bitwise, so the body is moved only when its transform differs from the pose last synced, by
    // however little.
    if (!SameBits(position, s.syncedPosition) || !SameBits(rotation, s.syncedRotation)) {
        // Bullet places a body by its centre of mass: an unrotated object at (5, 0, 0) with com
        // (0, 1, 0) goes to (5, 1, 0).
        s.body->setCenterOfMassTransform(SafeTransform(position, rotation) * Translation(SafeBt(s.com)));
        if (s.inWorld)
            world.world.updateSingleAabb(s.body.get());
        s.syncedPosition = position;
        s.syncedRotation = rotation;
        s.poseKnown = true;
    }
}

void WorldAccess::RefreshStructure() {
    if (PhysicsWorld* existing = PhysicsWorld::Existing())
        Impl(*existing).SyncStructure(false);
}

} // namespace engine::physics_detail
