#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

// Physics for the game world: rigid bodies, colliders, triggers, wheels and ray queries, on Bullet.
//
// Add a Rigidbody and colliders to GameObjects and the physics world takes them in; WheelColliders
// under a body make it a vehicle. Each fixed step of the frame loop runs, in order: behaviours'
// FixedUpdate, anything registered at FixedStepOrder::LatePhysicsPass (work that must follow the
// scripts but precede the wheels), the wheels (sub-stepped), the Bullet step, the write-back of body
// poses to their Transforms, then the contact and trigger reports (enter, stay, exit), pair by pair in
// the order the colliders were created. The same inputs give the same results, bit for bit.
//
// Layers decide who touches whom: a 32x32 matrix (IgnoreLayerCollision) filters contacts, triggers and
// wheel rays, read afresh each step so an object that changes layer changes at once. Queries take a
// layer mask and see triggers unless told otherwise. Gravity is -9.81 along Y unless set. Engine::Reset
// brings all of it (matrix, gravity, bodies) back to a fresh start.

namespace engine {

// Static front of the physics world; see the banner above.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // Whether queries with QueryTriggerInteraction::UseGlobal see triggers (true at start).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Layers outside 0..31 are refused with an error.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest collider along the ray within maxDistance (infinite allowed). Colliders the ray
    // starts inside are not hit. A zero direction or a distance that is not positive hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
               int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Pushes Transform changes into the world now instead of at the next step.
    static void SyncTransforms();
};

} // namespace engine
