#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/PerInstance.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct WheelState;
class WorldAccess;
} // namespace physics_detail

// A car wheel on its suspension, driving the Rigidbody it belongs to (the nearest one up the parents).
//
// The wheel hangs below its object: center (local) is the top of the suspension travel, the wheel
// centre moves from there down by up to suspensionDistance along the object's down axis, and a ray of
// suspensionDistance + radius finds the ground. The object's layer filters that ray through the layer
// matrix; triggers and the wheel's own body are never ground.
//
// Suspension: force = sprungMass·g + spring·(compression - targetPosition·suspensionDistance)
// + damper·(compression speed), never pulling, applied along the object's up axis at
// forceAppPointDistance above the bottom of the wheel. The sprungMass term is the weight share of
// this wheel (recomputed when the mass, the centre of mass or the wheels change), so a car at rest
// sits with its springs at targetPosition.
//
// Tyre: forwardFriction and sidewaysFriction give force per unit of suspension load from the slips
// described in WheelHit. The wheel spins with inertia 0.5·mass·radius²: motorTorque drives it (N·m,
// positive forward), the ground's reaction and wheelDampingRate slow it, brakeTorque holds it and can
// lock it. Below 0.5 m/s the tyre holds like static friction (up to the curve's peak, and for a
// braked wheel up to what the brake resists), so a braked car stays put. No tyre force ever reverses
// the slip it works against within one sub-step.
//
// Each fixed step the wheels of a body run in sub-steps (ConfigureVehicleSubsteps: stepsBelow under
// speedThreshold m/s, stepsAbove from it; 5 and 5 unless set), each seeing the body velocity the
// previous one left. Settings are plain fields read at every step; values that are not finite count
// as zero, a zero suspensionDistance makes a rigid wheel, a zero radius or mass a tiny one.
// steerAngle is in degrees, positive toward the right; rpm is signed, positive rolling forward.
class WheelCollider : public Behaviour {
public:
    WheelCollider();
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    Vector3 center = Vector3::zero();
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float forceAppPointDistance = 0.0f;
    float mass = 20.0f;
    float wheelDampingRate = 0.25f;
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;

    bool isGrounded() const;
    // Revolutions per minute, signed.
    float rpm() const;
    // The weight share this wheel carries, in kg.
    float sprungMass() const;
    // False (hit left untouched) while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel centre at its current travel, turned by steering and spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Sub-stepping for the whole vehicle this wheel belongs to.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::WorldAccess;

    PerInstance<physics_detail::WheelState> state;
};

} // namespace engine
