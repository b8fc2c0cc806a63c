#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/SprungMassSolver.h"
#include "engine/physics/WorldImpl.h"

#include <algorithm>
#include <cmath>

// The wheel model: ground ray, suspension, tyre forces and wheel spin, one sub-step at a time.

namespace engine::physics_detail {

namespace {

// Slips are measured against at least this speed, so a wheel at a standstill has finite slips.
constexpr float MinimumSlipSpeed = 1.0f;
// Below this ground speed the tyre holds like static friction.
constexpr float HoldSpeed = 0.5f;
constexpr float MinimumRadius = 0.01f;
constexpr float MinimumMass = 0.01f;

float Radius(const WheelCollider& wheel) {
    return std::max(SafeFloat(wheel.radius), MinimumRadius);
}

float Travel(const WheelCollider& wheel) {
    return std::max(SafeFloat(wheel.suspensionDistance), 0.0f);
}

float SpinInertia(const WheelCollider& wheel, float radius) {
    return 0.5f * std::max(SafeFloat(wheel.mass), MinimumMass) * radius * radius;
}

float ClampMagnitude(float value, float limit) {
    return std::clamp(value, -limit, limit);
}

// Limits a tyre impulse so it never carries the slip speed it works against past zero.
float NotPast(float impulse, float cancel) {
    return std::fabs(impulse) > std::fabs(cancel) ? cancel : impulse;
}

btVector3 Normalized(const btVector3& v, const btVector3& fallback) {
    const btScalar length = v.length();
    return length > 1e-5f && std::isfinite(length) ? v / length : fallback;
}

void AdvanceSpinAngle(WheelState& state, float h) {
    float degrees = state.spinDegrees + state.omega * h * Mathf::Rad2Deg;
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    state.spinDegrees = std::isfinite(degrees) ? degrees : 0.0f;
}

// Motor, bearing damping and brake on the wheel's spin, with nothing under it.
float DriveSpin(const WheelCollider& wheel, float omega, float inertia, float h, bool applyBrake) {
    omega += SafeFloat(wheel.motorTorque) * h / inertia;
    omega /= 1.0f + std::max(0.0f, SafeFloat(wheel.wheelDampingRate)) * h / inertia;
    if (applyBrake) {
        const float slow = std::max(0.0f, SafeFloat(wheel.brakeTorque)) * h / inertia;
        omega = std::fabs(omega) <= slow ? 0.0f : omega - std::copysign(slow, omega);
    }
    return std::isfinite(omega) ? omega : 0.0f;
}

} // namespace

void SpinFreely(WheelCollider& wheel, float h) {
    WheelState& state = WorldAccess::State(wheel);
    state.suspensionForce = 0.0f;
    state.forwardSlip = 0.0f;
    state.sidewaysSlip = 0.0f;
    const float radius = Radius(wheel);
    state.omega = DriveSpin(wheel, state.omega, SpinInertia(wheel, radius), h, true);
    AdvanceSpinAngle(state, h);
}

int VehicleSubsteps(const Rigidbody& body) {
    const RigidbodyState& state = WorldAccess::State(body);
    float threshold = 5.0f;
    int below = 5;
    int above = 5;
    for (const WheelCollider* wheel : state.wheels) {
        const WheelState& w = WorldAccess::State(*wheel);
        if (w.substepsConfigured) {
            threshold = w.speedThreshold;
            below = w.stepsBelow;
            above = w.stepsAbove;
            break;
        }
    }
    const float speed = state.body->getLinearVelocity().length();
    return std::max(1, speed < threshold ? below : above);
}

void UpdateSprungMasses(Rigidbody& rigidbody) {
    RigidbodyState& state = WorldAccess::State(rigidbody);
    // Scratch kept between calls: the key rarely changes, so this normally allocates nothing.
    thread_local std::vector<float> key;
    thread_local std::vector<Vector2> positions;
    key.clear();
    positions.clear();
    key.push_back(state.builtMass);
    key.push_back(state.com.x);
    key.push_back(state.com.y);
    key.push_back(state.com.z);
    for (WheelCollider* wheel : state.wheels) {
        WheelState& w = WorldAccess::State(*wheel);
        const Transform* t = wheel->transform();
        const btTransform relative = RelativePose(t, rigidbody.transform());
        w.bodyLocalTop = relative * SafeBt(Vector3::Scale(wheel->center, t->lossyScale()));
        const btVector3 fromCom = w.bodyLocalTop - SafeBt(state.com);
        positions.emplace_back(fromCom.x(), fromCom.z());
        key.push_back(fromCom.x());
        key.push_back(fromCom.z());
    }
    if (key == state.sprungKey)
        return;
    state.sprungKey = key;
    const std::vector<float> shares = SprungMassSolver::Solve(positions, state.builtMass);
    for (size_t i = 0; i < state.wheels.size(); ++i)
        WorldAccess::State(*state.wheels[i]).sprungMass = shares[i];
}

void PrepareWheel(WheelCollider& wheel, Rigidbody& body, WorldImpl& world) {
    WheelState& state = WorldAccess::State(wheel);
    const Transform* t = wheel.transform();
    state.travel = Travel(wheel);
    state.wheelRadius = Radius(wheel);
    state.top = SafeBt(t->TransformPoint(wheel.center));
    state.up = Normalized(SafeBt(t->up()), btVector3(0, 1, 0));
    const Quaternion steer = t->rotation() * Quaternion::Euler(0.0f, SafeFloat(wheel.steerAngle), 0.0f);
    state.steeredForward = Normalized(SafeBt(steer * Vector3::forward()), btVector3(0, 0, 1));

    RayQuery query;
    query.skipBody = &body;
    query.matrixLayer = wheel.gameObject()->layer;
    query.hitTriggers = false;
    query.closestOnly = true;
    const btVector3 from = state.top;
    const float length = state.travel + state.wheelRadius;
    const btVector3 to = from - state.up * length;
    const std::vector<RayHitRecord> hits = world.CastRay(from, to, query, ToVector3(from));
    const RayHitRecord* nearest = nullptr;
    for (const RayHitRecord& hit : hits) {
        if (nearest == nullptr || hit.fraction < nearest->fraction)
            nearest = &hit;
    }
    if (nearest == nullptr) {
        state.grounded = false;
        state.compression = 0.0f;
        state.hitCollider.reset();
        state.groundBody = nullptr;
        return;
    }
    const float distance = nearest->fraction * length;
    state.grounded = true;
    state.compression = std::clamp(state.travel - (distance - state.wheelRadius), 0.0f, state.travel);
    state.hitPoint = from.lerp(to, nearest->fraction);
    state.hitNormal = Normalized(nearest->normal, state.up);
    state.hitCollider = WeakRef<Collider>(nearest->collider);
    Rigidbody* ground = MovingBodyOf(nearest->object);
    state.groundBody = ground != nullptr ? WorldAccess::State(*ground).body.get() : nullptr;

    // The damper works on the speed the step began with: within the step the springs' own pushes
    // and gravity come and go, and a damper chasing them would hold the car off its rest height.
    // Only motion toward the ground shortens the spring; sliding along it does not, however the
    // body is tilted.
    const btRigidBody& chassis = *WorldAccess::State(body).body;
    const btVector3 wheelPoint = state.top - state.up * (state.travel - state.compression);
    btVector3 velocity = chassis.getVelocityInLocalPoint(wheelPoint - chassis.getCenterOfMassPosition());
    if (state.groundBody != nullptr)
        velocity -= state.groundBody->getVelocityInLocalPoint(state.hitPoint -
                                                              state.groundBody->getCenterOfMassPosition());
    const float facing = std::max(state.up.dot(state.hitNormal), 0.1f);
    state.compressionSpeed = -velocity.dot(state.hitNormal) / facing;
}

namespace {

// One wheel's contact within a sub-step: where its forces act and what they push against.
struct Contact {
    WheelCollider* wheel = nullptr;
    WheelState* state = nullptr;
    btRigidBody* ground = nullptr;
    btVector3 application{0, 0, 0};
    btVector3 arm{0, 0, 0};
    btVector3 groundArm{0, 0, 0};
    btVector3 fwd{0, 0, 1};
    btVector3 side{1, 0, 0};
    float radius = 0.5f;
    float inertia = 1.0f;
    float load = 0.0f;
    bool rolling = false;
    // A braked wheel that can stop its spin this sub-step; otherwise its drive impulse.
    bool holding = false;
    float drive = 0.0f;
    btVector3 springImpulse{0, 0, 0};
    float inverseMassForward = 1.0f;
    float inverseMassSideways = 1.0f;
};

btVector3 RelativeVelocity(const btRigidBody& body, const Contact& c) {
    btVector3 v = body.getVelocityInLocalPoint(c.arm);
    if (c.ground != nullptr)
        v -= c.ground->getVelocityInLocalPoint(c.groundArm);
    return v;
}

void Push(btRigidBody& body, const Contact& c, const btVector3& impulse) {
    body.applyImpulse(impulse, c.arm);
    if (c.ground != nullptr)
        c.ground->applyImpulse(-impulse, c.groundArm);
}

float InverseMass(const btRigidBody& body, const Contact& c, const btVector3& direction) {
    float d = body.computeImpulseDenominator(c.application, direction);
    if (c.ground != nullptr)
        d += c.ground->computeImpulseDenominator(c.state->hitPoint, direction);
    return std::max(d, 1e-9f);
}

// Where the wheel's forces act and the tyre's frame on the ground. None of it changes within a step:
// the sub-steps move velocities only, and the spring works on the compression and the compression
// speed the step began with, so the contact is worked out once and each sub-step reuses it.
void PrepareContact(const btRigidBody& body, Contact& c, float h, float gravity) {
    WheelState& s = *c.state;
    const WheelCollider& wheel = *c.wheel;
    c.radius = s.wheelRadius;
    c.inertia = SpinInertia(wheel, c.radius);
    c.ground = s.groundBody;
    const btVector3 up = s.up;
    const btVector3 centre = s.top - up * (s.travel - s.compression);
    c.application = centre - up * c.radius + up * SafeFloat(wheel.forceAppPointDistance);
    c.arm = c.application - body.getCenterOfMassPosition();
    c.groundArm = c.ground != nullptr ? s.hitPoint - c.ground->getCenterOfMassPosition() : btVector3(0, 0, 0);

    const float spring = std::max(0.0f, SafeFloat(wheel.suspensionSpring.spring));
    const float damper = std::max(0.0f, SafeFloat(wheel.suspensionSpring.damper));
    const float target = std::clamp(SafeFloat(wheel.suspensionSpring.targetPosition), 0.0f, 1.0f);
    float force =
        s.sprungMass * gravity + spring * (s.compression - target * s.travel) + damper * s.compressionSpeed;
    if (!std::isfinite(force) || force < 0.0f)
        force = 0.0f;
    s.suspensionForce = force;
    c.springImpulse = up * (force * h);

    const btVector3 n = s.hitNormal;
    const btVector3 forward = s.steeredForward - n * s.steeredForward.dot(n);
    c.rolling = forward.length2() >= 1e-10f;
    if (!c.rolling) {
        // Standing on a wall: no rolling direction, no tyre force.
        s.forwardSlip = 0.0f;
        s.sidewaysSlip = 0.0f;
        return;
    }
    c.fwd = forward.normalized();
    c.side = n.cross(c.fwd);
    s.forwardDir = c.fwd;
    s.sidewaysDir = c.side;
    c.load = force * h;
    c.inverseMassForward = InverseMass(body, c, c.fwd);
    c.inverseMassSideways = InverseMass(body, c, c.side);
}

// Whether the brake alone can stop the wheel's spin within this sub-step.
bool Lockable(const Contact& c, float h) {
    const float brake = std::max(0.0f, SafeFloat(c.wheel->brakeTorque));
    const float omega = DriveSpin(*c.wheel, c.state->omega, c.inertia, h, false);
    return brake > 0.0f && std::fabs(omega) * c.inertia <= brake * h;
}

// Along the wheel: spin and ground pull against each other, and the brake may lock the wheel.
// Returns the impulse along the rolling direction; the wheel's spin and forward slip are updated.
float Drive(const btRigidBody& body, const Contact& c, float h) {
    WheelState& s = *c.state;
    const WheelCollider& wheel = *c.wheel;
    const float r = c.radius;
    const float inertia = c.inertia;
    const float brake = std::max(0.0f, SafeFloat(wheel.brakeTorque));
    float omega = DriveSpin(wheel, s.omega, inertia, h, false);
    const float vLong = RelativeVelocity(body, c).dot(c.fwd);
    const float slipSpeed = std::max(std::fabs(vLong), MinimumSlipSpeed);
    const float bodyInverse = c.inverseMassForward;
    if (brake > 0.0f && std::fabs(omega) * inertia <= brake * h) {
        const float cancel = -vLong / bodyInverse;
        float j;
        if (std::fabs(vLong) < HoldSpeed)
            j = ClampMagnitude(cancel, wheel.forwardFriction.Peak() * c.load);
        else
            j = NotPast(-Mathf::Sign(vLong) * wheel.forwardFriction.Evaluate(vLong / slipSpeed) * c.load,
                        cancel);
        // Held only while the brake can take both the wheel's spin and the ground's pull.
        if (std::fabs(omega * inertia - j * r) <= brake * h) {
            s.omega = 0.0f;
            s.forwardSlip = vLong / slipSpeed;
            return std::isfinite(j) ? j : 0.0f;
        }
    }
    const float slow = brake * h / inertia;
    omega = std::fabs(omega) <= slow ? 0.0f : omega - std::copysign(slow, omega);
    const float slip = vLong - omega * r;
    s.forwardSlip = slip / slipSpeed;
    const float cancel = -slip / (bodyInverse + r * r / inertia);
    const float impulse =
        NotPast(-Mathf::Sign(slip) * wheel.forwardFriction.Evaluate(slip / slipSpeed) * c.load, cancel);
    omega -= impulse * r / inertia;
    s.omega = std::isfinite(omega) ? omega : 0.0f;
    return std::isfinite(impulse) ? impulse : 0.0f;
}

// Across the wheel.
void Grip(btRigidBody& body, const Contact& c) {
    WheelState& s = *c.state;
    const WheelCollider& wheel = *c.wheel;
    const btVector3 v = RelativeVelocity(body, c);
    const float vLat = v.dot(c.side);
    const float vFwd = v.dot(c.fwd);
    s.sidewaysSlip = std::atan2(vLat, std::max(std::fabs(vFwd), MinimumSlipSpeed));
    const float cancel = -vLat / c.inverseMassSideways;
    float impulse;
    if (vLat * vLat + vFwd * vFwd < HoldSpeed * HoldSpeed)
        impulse = ClampMagnitude(cancel, wheel.sidewaysFriction.Peak() * c.load);
    else
        impulse =
            NotPast(-Mathf::Sign(vLat) * wheel.sidewaysFriction.Evaluate(s.sidewaysSlip) * c.load, cancel);
    if (std::isfinite(impulse))
        Push(body, c, c.side * impulse);
}

} // namespace

namespace {

// One sub-step of every wheel of a body.
void Substep(std::vector<Contact>& contacts, const std::vector<WheelCollider*>& wheels, btRigidBody& body,
             float h, bool forwardOrder) {
    for (WheelCollider* wheel : wheels) {
        WheelState& s = WorldAccess::State(*wheel);
        if (!s.grounded)
            SpinFreely(*wheel, h);
    }
    for (const Contact& c : contacts)
        Push(body, c, c.springImpulse);
    for (const Contact& c : contacts) {
        if (!c.rolling) {
            c.state->omega = DriveSpin(*c.wheel, c.state->omega, c.inertia, h, true);
            AdvanceSpinAngle(*c.state, h);
        }
    }

    // Rolling wheels drive from the same body velocity and their pushes land together: the ground's
    // pull on a rolling wheel mostly changes its own spin, and wheels taking turns would yaw the car
    // toward the first. Braked wheels that can hold go after, one by one with their side grip, each
    // seeing what the others did, since a hold stops the body itself and several at once would
    // overshoot.
    for (Contact& c : contacts) {
        if (!c.rolling)
            continue;
        c.holding = Lockable(c, h);
        if (!c.holding)
            c.drive = Drive(body, c, h);
    }
    for (const Contact& c : contacts) {
        if (c.rolling && !c.holding)
            Push(body, c, c.fwd * c.drive);
    }
    // Side grip goes wheel by wheel too, in alternating order so neither side is favoured.
    const size_t count = contacts.size();
    for (size_t k = 0; k < count; ++k) {
        const Contact& c = contacts[forwardOrder ? k : count - 1 - k];
        if (!c.rolling)
            continue;
        if (c.holding)
            Push(body, c, c.fwd * Drive(body, c, h));
        Grip(body, c);
    }
    for (const Contact& c : contacts) {
        if (c.rolling)
            AdvanceSpinAngle(*c.state, h);
    }
}

} // namespace

void SimulateVehicle(const std::vector<WheelCollider*>& wheels, Rigidbody& rigidbody, int substeps, float h,
                     float gravity, const VehicleStepPushes& pushes, std::uint64_t& passes) {
    btRigidBody& body = *WorldAccess::State(rigidbody).body;
    // Kept between calls so a step allocates nothing.
    thread_local std::vector<Contact> contacts;
    contacts.clear();
    for (WheelCollider* wheel : wheels) {
        WheelState& s = WorldAccess::State(*wheel);
        if (!s.grounded)
            continue;
        Contact c;
        c.wheel = wheel;
        c.state = &s;
        PrepareContact(body, c, h, gravity);
        contacts.push_back(c);
    }
    for (int k = 0; k < substeps; ++k) {
        body.setLinearVelocity(body.getLinearVelocity() + pushes.velocity +
                               pushes.gravity * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() + pushes.spin);
        Substep(contacts, wheels, body, h, passes++ % 2 == 0);
    }
}

} // namespace engine::physics_detail
