/*
 * Passes the component's velocity, pose and force calls on to a Bullet body that exists from
 * construction, even while the component is outside the physics world. Calls that need current
 * mass, shape or pose first go through WorldAccess::Refresh, so that Bullet agrees with the
 * component. Setting a pose writes the Transform and teleports the body, while a kinematic move is
 * only stored as a target for the next fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

using namespace physics_detail;

namespace physics_detail {

// An empty shape and unit mass stand in until the real ones are built, so velocities can be set
// and read before then. Bullet's own damping is off because PhysicsWorld::RunSimulation applies
// drag itself.
RigidbodyState::RigidbodyState() : emptyShape(std::make_unique<btEmptyShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, emptyShape.get(), btVector3(1, 1, 1));
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(BodyObject);
    // Bullet calls its contact-added callback only for objects that carry this flag.
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body->forceActivationState(DISABLE_DEACTIVATION);
}

RigidbodyState::~RigidbodyState() = default;

} // namespace physics_detail

namespace {} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::Rigidbody(const Rigidbody& other) = default;

Rigidbody::~Rigidbody() {
    // OnDisable may already have taken the body out of the world.
    if (state->registered)
        WorldAccess::Unregister(*this);
}

void Rigidbody::OnEnable() {
    WorldAccess::Register(*this);
}

void Rigidbody::OnDisable() {
    WorldAccess::Unregister(*this);
}

Vector3 Rigidbody::velocity() const {
    return ToVector3(state->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (!IsFinite(value))
        return;
    state->body->setLinearVelocity(ToBt(value));
    state->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return ToVector3(state->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!IsFinite(value))
        return;
    state->body->setAngularVelocity(ToBt(value));
    state->body->activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    // A fixed centre does not depend on the colliders, so only the automatic one needs a refresh.
    if (state->comFixed)
        return state->fixedCom;
    WorldAccess::Refresh(*this);
    return state->autoCom;
}

void Rigidbody::SetCenterOfMass(Vector3 localPoint) {
    if (!IsFinite(localPoint))
        return;
    state->comFixed = true;
    state->fixedCom = localPoint;
}

void Rigidbody::ResetCenterOfMass() {
    state->comFixed = false;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    WorldAccess::Refresh(*this);
    // Until the body is built its Bullet pose means nothing, so the Transform answers instead.
    if (!state->built)
        return transform() != nullptr ? transform()->TransformPoint(centerOfMass()) : Vector3::zero();
    return ToVector3(state->body->getCenterOfMassPosition());
}

Vector3 Rigidbody::inertiaTensor() const {
    WorldAccess::Refresh(*this);
    return ToVector3(state->inertia);
}

Vector3 Rigidbody::position() const {
    WorldAccess::Refresh(*this);
    if (!state->built)
        return transform() != nullptr ? transform()->position() : Vector3::zero();
    const btTransform& t = state->body->getCenterOfMassTransform();
    // Bullet's pose sits at the centre of mass; the object's origin is the point -com seen from
    // there.
    return ToVector3(t * (-ToBt(state->com)));
}

Quaternion Rigidbody::rotation() const {
    WorldAccess::Refresh(*this);
    if (!state->built)
        return transform() != nullptr ? transform()->rotation() : Quaternion::identity();
    return ToQuaternion(state->body->getCenterOfMassTransform().getRotation());
}

void Rigidbody::SetPosition(Vector3 value) {
    if (!IsFinite(value) || transform() == nullptr)
        return;
    transform()->SetPosition(value);
    // The world notices the Transform moved and teleports the body; do it now so reads agree.
    WorldAccess::Refresh(*this);
}

void Rigidbody::SetRotation(Quaternion value) {
    if (!IsFinite(value) || transform() == nullptr)
        return;
    transform()->SetRotation(value);
    WorldAccess::Refresh(*this);
}

void Rigidbody::MovePosition(Vector3 target) {
    if (!IsFinite(target))
        return;
    // Only a registered kinematic body is moved by the step; any other is teleported at once.
    if (!isKinematic || !state->registered) {
        SetPosition(target);
        return;
    }
    // The target is a whole pose, so the first call in a step fills in the other half from the
    // current one. A following MoveRotation then keeps the position set here, and a repeated
    // MovePosition replaces it.
    if (!state->hasMoveTarget)
        state->moveRotation = rotation();
    state->hasMoveTarget = true;
    state->movePosition = target;
}

void Rigidbody::MoveRotation(Quaternion target) {
    if (!IsFinite(target))
        return;
    if (!isKinematic || !state->registered) {
        SetRotation(target);
        return;
    }
    if (!state->hasMoveTarget)
        state->movePosition = position();
    state->hasMoveTarget = true;
    state->moveRotation = target.normalized();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!IsFinite(force) || isKinematic)
        return;
    WorldAccess::Refresh(*this);
    btRigidBody& body = *state->body;
    const btVector3 f = ToBt(force);
    // Forces and accelerations build up until the next step; impulses and velocity changes act at
    // once. For a value of 10 on a 2 kg body and a 0.02 s step, the speed gained is 0.1 for Force,
    // 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange.
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        body.applyCentralForce(f * body.getMass());
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // Setting the velocity directly bypasses the linear factor that Bullet applies to
        // impulses, so it is applied here to keep locked axes still.
        body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
        break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (!IsFinite(force) || !IsFinite(worldPosition) || isKinematic)
        return;
    WorldAccess::Refresh(*this);
    btRigidBody& body = *state->body;
    const btVector3 f = ToBt(force);
    // Bullet expects the point relative to the centre of mass, in world axes; a push off the
    // centre line also turns the body.
    const btVector3 arm = ToBt(worldPosition) - body.getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force:
        body.applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        body.applyForce(f * body.getMass(), arm);
        break;
    case ForceMode::Impulse:
        body.applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        // Multiplied by mass because applyImpulse divides by it, leaving f as the change in linear
        // velocity.
        body.applyImpulse(f * body.getMass(), arm);
        break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!IsFinite(torque) || isKinematic)
        return;
    WorldAccess::Refresh(*this);
    btRigidBody& body = *state->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        body.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        // Applied to the spin at once, since applyTorque would scale it by the inverse inertia. An
        // acceleration of 5 over a 0.02 s step adds 0.1 rad/s.
        body.setAngularVelocity(body.getAngularVelocity() +
                                t * Time::fixedDeltaTime * body.getAngularFactor());
        break;
    case ForceMode::Impulse:
        body.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
        break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    AddTorque(rotation() * localTorque, mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!IsFinite(worldPoint))
        return velocity();
    WorldAccess::Refresh(*this);
    const btRigidBody& body = *state->body;
    // Linear velocity plus spin crossed with the arm: a spin of (0, 2, 0) and an arm of (0, 0, 1)
    // add (2, 0, 0).
    return ToVector3(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
    if (transform() == nullptr)
        return velocity();
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

void Rigidbody::WakeUp() {
    state->body->activate(true);
}

} // namespace engine
