/*
 * Gives callers a view of a wheel's simulated state and ties the wheel to the physics world.
 * Enabling registers it and disabling unregisters it; the simulation's fixed steps write the
 * shared WheelState, which the getters here read. Spin, compression and contact therefore date
 * from the last step, while settings such as steerAngle are read live.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsInternals.h"

#include <algorithm>

namespace engine {

using namespace physics_detail;

WheelCollider::WheelCollider() = default;
WheelCollider::WheelCollider(const WheelCollider& other) = default;

WheelCollider::~WheelCollider() {
    if (state->registered)
        WorldAccess::Unregister(*this);
}

void WheelCollider::OnEnable() {
    WorldAccess::Register(*this);
}

void WheelCollider::OnDisable() {
    WorldAccess::Unregister(*this);
}

bool WheelCollider::isGrounded() const {
    // An unregistered wheel counts as airborne, whatever its last step left in grounded.
    return state->registered && state->grounded;
}

float WheelCollider::rpm() const {
    return state->omega * (60.0f / (2.0f * Mathf::PI));
}

float WheelCollider::sprungMass() const {
    return state->sprungMass;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!isGrounded())
        return false;
    const WheelState& s = *state;
    hit.point = ToVector3(s.hitPoint);
    hit.normal = ToVector3(s.hitNormal);
    hit.forwardDir = ToVector3(s.forwardDir);
    hit.sidewaysDir = ToVector3(s.sidewaysDir);
    hit.force = s.suspensionForce;
    hit.forwardSlip = s.forwardSlip;
    hit.sidewaysSlip = s.sidewaysSlip;
    hit.colliderRef = s.hitCollider;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    if (t == nullptr) {
        position = Vector3::zero();
        rotation = Quaternion::identity();
        return;
    }
    const float travel = std::max(0.0f, SafeFloat(suspensionDistance));
    // Distance from the top of the travel: with travel 0.3 and compression 0.1 the wheel hangs 0.2
    // down, and in the air the full 0.3.
    const float hang = isGrounded() ? travel - state->compression : travel;
    position = t->TransformPoint(center) - t->up() * hang;
    // Steering stands left of spin in the product, so the wheel turns about its already steered
    // axle.
    rotation = t->rotation() * Quaternion::Euler(0.0f, SafeFloat(steerAngle), 0.0f) *
               Quaternion::Euler(state->spinDegrees, 0.0f, 0.0f);
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                             int stepsAboveThreshold) {
    WheelState& s = *state;
    // The flag makes VehicleSubsteps take these values for the whole body; the first configured
    // wheel in the body's list wins.
    s.substepsConfigured = true;
    s.speedThreshold = SafeFloat(speedThreshold);
    s.stepsBelow = std::max(1, stepsBelowThreshold);
    s.stepsAbove = std::max(1, stepsAboveThreshold);
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    if (state->registered)
        WorldAccess::RefreshStructure();
    return state->body;
}

} // namespace engine
