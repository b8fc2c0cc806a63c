#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PerInstance.h"
#include "engine/physics/PhysicMaterial.h"

#include <memory>

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderState;
struct ShapeBuild;
struct ShapeSignature;
class WorldAccess;
} // namespace physics_detail

// The shape of a GameObject for collisions, triggers and queries.
//
// A collider belongs to the nearest live Rigidbody on its own object or up its parents; all solid
// colliders of one body move as one. Without a body it is static: ground, walls, track triggers.
// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of pushing back; it needs a
// Rigidbody on one side of the overlap. The settings are plain fields read by the physics world at
// every fixed step and before every query, so they may be changed at any time; the object's layer
// decides what it collides with (see Physics::IgnoreLayerCollision).
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger = false;
    // Shared by every collider using it; nullptr means the default surface.
    std::shared_ptr<PhysicMaterial> sharedMaterial;

    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    Collider(const Collider& other);

    // The numbers the shape is made from, so the world rebuilds it only when one of them changes.
    virtual void DescribeShape(physics_detail::ShapeSignature& signature) const = 0;
    // The shape in the collider's own frame with its lossy scale applied. A triangle mesh cannot move
    // with a body and becomes its convex hull there.
    virtual void BuildShape(physics_detail::ShapeBuild& build) const = 0;
    // Whether a point in the collider's local space (the Transform's, scale included) lies inside.
    virtual bool ContainsLocalPoint(Vector3 localPoint) const = 0;

private:
    friend class physics_detail::WorldAccess;

    PerInstance<physics_detail::ColliderState> state;
};

} // namespace engine
