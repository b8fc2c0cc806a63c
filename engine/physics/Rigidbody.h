#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PerInstance.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace physics_detail {
struct RigidbodyState;
class WorldAccess;
} // namespace physics_detail

// A body that the physics world moves: it falls, collides, takes forces, and writes its pose back
// to its Transform after every fixed step.
//
// Its solid shape is every solid collider on its object and on children that have no body of their
// own. The centre of mass is the shapes' centroid unless SetCenterOfMass fixes it (in the object's
// local frame); the inertia follows the shapes. Damping is the engine's: after each step the
// velocity is multiplied by 1 / (1 + drag·dt) and the angular velocity by 1 / (1 + angularDrag·dt),
// and |angularVelocity| never exceeds maxAngularVelocity. Bodies never fall asleep, so a parked car
// answers the first touch of the throttle. Units: kg, m/s, rad/s; angular velocity is about world
// axes, a positive y turning +Z toward +X.
//
// Moving the object's Transform teleports the body at the next step; SetPosition/SetRotation do so
// at once; MovePosition/MoveRotation move a kinematic body through the next step so it pushes what
// is in its way. Settings may be changed at any time; values that are not finite are ignored.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Kept between 1e-7 and 1e9 when the body is built.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;
    bool useGravity = true;
    // Moved only by its Transform and MovePosition/MoveRotation; pushes dynamic bodies, takes no forces.
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    // Local to the object; the automatic centre until SetCenterOfMass.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 localPoint);
    // Back to the centroid of the colliders.
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Diagonal of the inertia about the centre of mass, in the object's frame.
    Vector3 inertiaTensor() const;

    // The pose of the object the body moves (not of its centre of mass).
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    void MovePosition(Vector3 target);
    void MoveRotation(Quaternion target);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);

    // Velocity of a point fixed to the body, given in world space.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    void WakeUp();
    // Always false: bodies do not sleep.
    bool IsSleeping() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::WorldAccess;

    PerInstance<physics_detail::RigidbodyState> state;
};

} // namespace engine
