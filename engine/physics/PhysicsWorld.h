#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

namespace engine {

namespace physics_detail {
struct WorldImpl;
class WorldAccess;
} // namespace physics_detail

// The engine's one Bullet world. It is made on first use and joins the frame loop's fixed step with
// four systems (wheels, simulation, transform write-back, contact reports; see FixedStepOrder);
// Engine::Reset replaces it with a fresh one. Game code talks to it through Physics and the
// components; Step is for tests and tools that drive physics without the frame loop.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Get();
    // The world if one exists; components leaving after the world went use this.
    static PhysicsWorld* Existing();

    // One whole fixed step of deltaTime seconds, as the frame loop runs it.
    void Step(float deltaTime);
    void RunWheels(float deltaTime);
    void RunSimulation(float deltaTime);
    void RunTransformSync();
    void RunContacts();

    Vector3 gravity() const;
    void SetGravity(Vector3 value);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggerInteraction);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggerInteraction);

    // Brings colliders, bodies and their poses in line with the components and Transforms.
    // What a query needs brought in line: poses always, shape settings once per step.
    void SyncForQuery();
    void SyncTransforms();

private:
    friend class physics_detail::WorldAccess;

    std::unique_ptr<physics_detail::WorldImpl> impl;
};

} // namespace engine
