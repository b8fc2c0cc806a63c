/*
 * Forwards each static call to the world that PhysicsWorld::Get returns and keeps no state of its
 * own. Settings made here are therefore the ones that world's queries work with, and argument
 * checks are left to the world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(Vector3 value) {
    PhysicsWorld::Get().SetGravity(value);
}

// A plain field of the world, read and written directly, whereas gravity goes through the world's
// own accessors.
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool value) {
    PhysicsWorld::Get().queriesHitTriggers = value;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

// Both overloads share one world query; this one passes the address of hit to be filled in.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggerInteraction) {
    return PhysicsWorld::Get().Raycast(origin, direction, &hit, maxDistance, layerMask, triggerInteraction);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggerInteraction) {
    // The null pointer stands for the hit details, as this caller only wants to know whether
    // anything was struck.
    return PhysicsWorld::Get().Raycast(origin, direction, nullptr, maxDistance, layerMask,
                                       triggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggerInteraction) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, triggerInteraction);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

} // namespace engine
