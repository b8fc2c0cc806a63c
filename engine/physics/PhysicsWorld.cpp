/*
 * Runs the one Bullet world through a fixed step in four stages and answers ray queries against
 * it. The wheel stage pulls component and Transform changes into Bullet and runs the vehicles; the
 * simulation stage damps velocities and steps Bullet; the third writes poses back to Transforms;
 * the last compares this step's touching pairs with the previous step's to send enter, stay and
 * exit messages. The stages share the body list and per-body state, so their order matters,
 * whether the engine's fixed-step systems or Step drives them. Ray queries sync first, then go
 * through one shared casting helper.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/CallSafely.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WorldImpl.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

using namespace physics_detail;

namespace {

struct WorldHolder {
    std::unique_ptr<PhysicsWorld> world;
    PhysicsWorld* current = nullptr;
    ~WorldHolder() {
        // Cleared before the world is destroyed, so anything that calls Existing() during teardown
        // gets nullptr rather than a half-destroyed world.
        current = nullptr;
        world.reset();
    }
};

WorldHolder& Holder() {
    // Built on the first call, so it is ready even for callers that run during static
    // initialisation.
    static WorldHolder holder;
    return holder;
}

// The flag outlives any one world, so a world made after a reset does not register the stages
// twice and step physics double. Each lambda looks the world up when it runs instead of capturing
// a pointer, which lets it follow a replaced world and do nothing while there is none.
void EnsureEngineHooks() {
    static bool added = false;
    if (added)
        return;
    added = true;
    Engine::AddFixedStepSystem(
        [] {
            if (PhysicsWorld* world = PhysicsWorld::Existing())
                world->RunWheels(Time::fixedDeltaTime);
        },
        FixedStepOrder::Wheels, "physics wheels");
    Engine::AddFixedStepSystem(
        [] {
            if (PhysicsWorld* world = PhysicsWorld::Existing())
                world->RunSimulation(Time::fixedDeltaTime);
        },
        FixedStepOrder::Simulation, "physics simulation");
    Engine::AddFixedStepSystem(
        [] {
            if (PhysicsWorld* world = PhysicsWorld::Existing())
                world->RunTransformSync();
        },
        FixedStepOrder::TransformSync, "physics transform sync");
    Engine::AddFixedStepSystem(
        [] {
            if (PhysicsWorld* world = PhysicsWorld::Existing())
                world->RunContacts();
        },
        FixedStepOrder::Contacts, "physics contacts");
    Engine::AddHook(
        EnginePhase::Reset,
        [] {
            // Gravity and the ignored layer pairs live in the world's impl and go with it; the
            // next Get() starts a new world.
            WorldHolder& holder = Holder();
            holder.current = nullptr;
            holder.world.reset();
        },
        0, "physics reset");
}

// Receivers of physics messages for a collider: behaviours on its object, then on its body's object.
std::vector<WeakRef<MonoBehaviour>> ReceiversOf(const Collider& collider) {
    // Weak references, because one handler may destroy a behaviour that comes later in the list.
    std::vector<WeakRef<MonoBehaviour>> receivers;
    const GameObject* own = collider.gameObject();
    if (own == nullptr)
        return receivers;
    for (MonoBehaviour* behaviour : own->GetComponents<MonoBehaviour>())
        receivers.emplace_back(behaviour);
    const Rigidbody* body = WorldAccess::State(collider).body;
    // A body on the collider's own object is skipped, else its behaviours would get each message
    // twice.
    if (body != nullptr && body->gameObject() != own && body->gameObject() != nullptr) {
        for (MonoBehaviour* behaviour : body->gameObject()->GetComponents<MonoBehaviour>())
            receivers.emplace_back(behaviour);
    }
    return receivers;
}

// The linear velocity RunSimulation stored just before stepping Bullet. Contacts are reported
// after the step, when the bounce has already changed the live velocity, so the approach speed can
// only come from here. A collider without a body counts as still.
Vector3 PreStepVelocity(const Collider& collider) {
    const Rigidbody* body = WorldAccess::State(collider).body;
    return body != nullptr ? ToVector3(WorldAccess::State(*body).preStepVelocity) : Vector3::zero();
}

Collision MakeCollision(const Collider& self, const Collider& other) {
    Collision collision;
    collision.colliderRef = WeakRef<Collider>(const_cast<Collider*>(&other));
    collision.rigidbodyRef = WeakRef<Rigidbody>(WorldAccess::State(other).body);
    // Velocity of the other as seen from self. A body falling at (0, -5, 0) onto a bodyless floor
    // is told (0, 5, 0), and the floor is told (0, -5, 0).
    collision.relativeVelocity = PreStepVelocity(other) - PreStepVelocity(self);
    return collision;
}

enum class PairEvent { Enter, Stay, Exit };

// Self is used only to build the receiver list, so a handler may destroy it midway. Other is
// passed to every handler by reference, so it is looked up again before each call and the
// remaining calls are dropped once it is gone.
void DeliverTrigger(Collider& self, Collider& other, PairEvent event) {
    const WeakRef<Collider> otherRef(&other);
    for (const WeakRef<MonoBehaviour>& receiver : ReceiversOf(self)) {
        MonoBehaviour* behaviour = receiver.get();
        Collider* target = otherRef.get();
        if (behaviour == nullptr || target == nullptr)
            continue;
        switch (event) {
        case PairEvent::Enter:
            CallSafely([&] { behaviour->OnTriggerEnter(*target); }, "OnTriggerEnter", behaviour);
            break;
        case PairEvent::Stay:
            CallSafely([&] { behaviour->OnTriggerStay(*target); }, "OnTriggerStay", behaviour);
            break;
        case PairEvent::Exit:
            CallSafely([&] { behaviour->OnTriggerExit(*target); }, "OnTriggerExit", behaviour);
            break;
        }
    }
}

// Needs no check on the other collider, unlike DeliverTrigger: the Collision holds it by weak
// reference, and handlers receive the Collision rather than the collider itself.
void DeliverCollision(Collider& self, const Collision& collision, PairEvent event) {
    for (const WeakRef<MonoBehaviour>& receiver : ReceiversOf(self)) {
        MonoBehaviour* behaviour = receiver.get();
        if (behaviour == nullptr)
            continue;
        switch (event) {
        case PairEvent::Enter:
            CallSafely([&] { behaviour->OnCollisionEnter(collision); }, "OnCollisionEnter", behaviour);
            break;
        case PairEvent::Stay:
            CallSafely([&] { behaviour->OnCollisionStay(collision); }, "OnCollisionStay", behaviour);
            break;
        case PairEvent::Exit:
            CallSafely([&] { behaviour->OnCollisionExit(collision); }, "OnCollisionExit", behaviour);
            break;
        }
    }
}

// RunContacts sends an exit only when both colliders pass this test, so a pair that ended because
// one of them was destroyed or unregistered ends silently.
bool Live(const WeakRef<Collider>& ref) {
    const Collider* collider = ref.get();
    return collider != nullptr && WorldAccess::State(*collider).registered;
}

// The fraction runs from 0 at the start of the ray to 1 at its end, so length must be the distance
// between from and to. With length 20 and fraction 0.25 the hit lies 5 units along.
RaycastHit ToRaycastHit(const RayHitRecord& record, const btVector3& from, const btVector3& to,
                        float length) {
    RaycastHit hit;
    hit.point = ToVector3(from.lerp(to, record.fraction));
    const btScalar normalLength = record.normal.length();
    // A normal too short to normalise would divide by nearly zero, so up stands in for it.
    hit.normal = normalLength > 1e-6f ? ToVector3(record.normal / normalLength) : Vector3::up();
    hit.distance = record.fraction * length;
    hit.triangleIndex = record.triangleIndex;
    hit.colliderRef = WeakRef<Collider>(record.collider);
    return hit;
}

} // namespace

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<WorldImpl>()) {}

// Defined here, where WorldImpl is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    WorldHolder& holder = Holder();
    if (holder.current == nullptr) {
        EnsureEngineHooks();
        // The current pointer is set only after the constructor returns, so Existing() gives no
        // world while one is still being built.
        holder.world = std::make_unique<PhysicsWorld>();
        holder.current = holder.world.get();
    }
    return *holder.current;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Holder().current;
}

Vector3 PhysicsWorld::gravity() const {
    return ToVector3(impl->gravity);
}

void PhysicsWorld::SetGravity(Vector3 value) {
    if (!IsFinite(value))
        return;
    // Kept in two places: the wheel stage reads the impl's copy, Bullet uses its own. Both must
    // change together, or vehicles and other bodies would fall differently.
    impl->gravity = ToBt(value);
    impl->world.setGravity(impl->gravity);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("Physics.IgnoreLayerCollision: layers must be 0 to 31, got " +
                        std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    const auto a = static_cast<size_t>(layer1);
    const auto b = static_cast<size_t>(layer2);
    // Each layer has a row of 32 bits, and both rows are written so that the order of the
    // arguments never matters. Ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    if (ignore) {
        impl->ignore[a] |= 1u << b;
        impl->ignore[b] |= 1u << a;
    } else {
        impl->ignore[a] &= ~(1u << b);
        impl->ignore[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // An invalid layer reads as not ignored, without the error the setter logs.
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
        return false;
    return !impl->LayersTouch(layer1, layer2);
}

void PhysicsWorld::SyncTransforms() {
    impl->SyncStructure(true);
    impl->SyncPoses();
}

void PhysicsWorld::SyncForQuery() {
    // Both clocks are compared because one frame can hold several fixed steps, and several frames
    // can pass without one. A hundred rays cast in the same frame and step pay for one shape
    // check, while poses are synced for each ray.
    const bool sameStep = impl->shapesCheckedFrame == Time::frameCount &&
                          impl->shapesCheckedFixedTime == Time::fixedTimeAsDouble;
    impl->SyncStructure(!sameStep);
    impl->SyncPoses();
    impl->shapesCheckedFrame = Time::frameCount;
    impl->shapesCheckedFixedTime = Time::fixedTimeAsDouble;
}

void PhysicsWorld::Step(float deltaTime) {
    RunWheels(deltaTime);
    RunSimulation(deltaTime);
    RunTransformSync();
    RunContacts();
}

void PhysicsWorld::RunWheels(float deltaTime) {
    // Comes before the check on deltaTime, so even a zero step brings colliders and bodies up to
    // date.
    SyncTransforms();
    // The negated comparison also turns away NaN, which fails every comparison; isfinite then
    // stops infinity.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime))
        return;
    // Wheels with no body have nothing to carry or push, so they are marked off the ground and
    // just spin.
    for (WheelCollider* wheel : impl->wheels) {
        if (WorldAccess::State(*wheel).body == nullptr) {
            WorldAccess::State(*wheel).grounded = false;
            SpinFreely(*wheel, deltaTime);
        }
    }
    for (Rigidbody* rigidbody : impl->bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        // Bodies without wheels keep their accumulated forces for Bullet to apply in the
        // simulation stage.
        if (!state.inWorld || state.wheels.empty())
            continue;
        UpdateSprungMasses(*rigidbody);
        for (WheelCollider* wheel : state.wheels)
            PrepareWheel(*wheel, *rigidbody, *impl);
        // A kinematic body takes no forces, so its wheels are prepared as usual but then only
        // spin.
        if (rigidbody->isKinematic) {
            for (WheelCollider* wheel : state.wheels)
                SpinFreely(*wheel, deltaTime);
            continue;
        }
        const int substeps = VehicleSubsteps(*rigidbody);
        // The step is split evenly: 0.02 s in 4 sub-steps gives h = 0.005 s, and every push below
        // is the velocity change for one such sub-step.
        const float h = deltaTime / static_cast<float>(substeps);
        btRigidBody& body = *state.body;
        const btVector3 gravityStep = rigidbody->useGravity ? impl->gravity * h : btVector3(0, 0, 0);
        const float pull = rigidbody->useGravity ? impl->gravity.length() : 0.0f;
        // Forces added this step act through the sub-steps too, so the tyres answer a push at once
        // rather than one step late (which would let a braked car creep away from any steady push).
        VehicleStepPushes pushes;
        // Force times inverse mass times h. A 3000 N push on a 1500 kg car with h = 0.005 adds
        // 0.01 m/s per sub-step.
        pushes.velocity = body.getTotalForce() * (body.getInvMass() * h);
        pushes.gravity = gravityStep;
        pushes.spin = (body.getInvInertiaTensorWorld() * body.getTotalTorque()) * h;
        // The pushes carry these forces from here on; left in the accumulators, Bullet would apply
        // them again in the simulation stage.
        body.clearForces();
        SimulateVehicle(state.wheels, *rigidbody, substeps, h, pull, pushes, state.wheelPasses);
    }
}

void PhysicsWorld::RunSimulation(float deltaTime) {
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime))
        return;
    // The wheel pass has just brought shapes in line; only what moved since needs catching up.
    impl->SyncStructure(false);
    impl->SyncPoses();
    for (Rigidbody* rigidbody : impl->bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.inWorld)
            continue;
        btRigidBody& body = *state.body;
        if (rigidbody->isKinematic) {
            // The target is a pose of the object, but Bullet places a body by its centre of mass,
            // so the local centre is added on. Without rotation, a target of (0, 1, 0) and a
            // centre of (0, 0.5, 0) put the body at (0, 1.5, 0). The target stays set until
            // RunTransformSync has copied it to the Transform.
            if (state.hasMoveTarget) {
                // Bullet reads the kinematic velocity from the move, so the body pushes what it meets.
                body.setWorldTransform(SafeTransform(state.movePosition, state.moveRotation) *
                                       Translation(SafeBt(state.com)));
                impl->world.updateSingleAabb(&body);
            }
            state.preStepVelocity = btVector3(0, 0, 0);
            continue;
        }
        btVector3 linear = body.getLinearVelocity();
        btVector3 angular = body.getAngularVelocity();
        // One test covers all three components, since a NaN or infinity in any of them makes the
        // squared length non-finite. Zeroing the velocity keeps the bad value from spreading to
        // other bodies through contacts.
        if (!std::isfinite(linear.length2()))
            linear.setZero();
        if (!std::isfinite(angular.length2()))
            angular.setZero();
        // Dividing by 1 + drag * dt can slow a body but never reverse it, however large the drag.
        // Drag 0.5 over 0.02 s scales by 1 / 1.01, about 0.99. This happens before the step, so
        // speed gained from gravity and forces in this step is first damped in the next.
        linear *= 1.0f / (1.0f + std::max(0.0f, SafeFloat(rigidbody->drag)) * deltaTime);
        angular *= 1.0f / (1.0f + std::max(0.0f, SafeFloat(rigidbody->angularDrag)) * deltaTime);
        const float maxAngular = std::max(0.0f, SafeFloat(rigidbody->maxAngularVelocity, 7.0f));
        // Scales the vector and so keeps the axis: a spin of 14 under a limit of 7 is halved. The
        // length cannot be zero here, because its square has just exceeded a value that is at
        // least zero.
        if (angular.length2() > maxAngular * maxAngular)
            angular *= maxAngular / angular.length();
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
        // Stored after damping and before Bullet resolves contacts; MakeCollision reads it for the
        // relative velocity.
        state.preStepVelocity = linear;
    }

    // With zero as the sub-step limit Bullet takes exactly one step of deltaTime, with no leftover
    // time and no interpolated poses.
    impl->world.stepSimulation(deltaTime, 0, deltaTime);

    for (Rigidbody* rigidbody : impl->bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.inWorld || rigidbody->isKinematic)
            continue;
        btRigidBody& body = *state.body;
        // Every input was made finite before the step; a body that leaves it otherwise has met a
        // fault in the step itself, and would carry it into every later step.
        assert(std::isfinite(body.getLinearVelocity().length2()) &&
               std::isfinite(body.getAngularVelocity().length2()) &&
               std::isfinite(body.getWorldTransform().getOrigin().length2()));
        // Limited a second time because torques and contacts inside the step can push the spin
        // back over the maximum.
        const float maxAngular = std::max(0.0f, SafeFloat(rigidbody->maxAngularVelocity, 7.0f));
        const btVector3 angular = body.getAngularVelocity();
        if (angular.length2() > maxAngular * maxAngular)
            body.setAngularVelocity(angular * (maxAngular / angular.length()));
    }
    // Bullet set its bounding boxes before it moved the bodies, so they are brought up to the
    // final poses for queries made between steps.
    impl->world.updateAabbs();
}

void PhysicsWorld::RunTransformSync() {
    for (Rigidbody* rigidbody : impl->bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.inWorld)
            continue;
        Transform* t = rigidbody->transform();
        // Without a target the Transform is already what places a kinematic body, so there is
        // nothing to write back.
        if (rigidbody->isKinematic) {
            if (!state.hasMoveTarget)
                continue;
            t->SetPositionAndRotation(state.movePosition, state.moveRotation);
            state.hasMoveTarget = false;
        } else {
            // Undoes the centre-of-mass offset: the object's origin is the point -com in the
            // body's frame. A centre at (0, 1.5, 0) with com (0, 0.5, 0) and no rotation gives (0,
            // 1, 0).
            const btTransform& centre = state.body->getCenterOfMassTransform();
            t->SetPositionAndRotation(ToVector3(centre * (-SafeBt(state.com))),
                                      ToQuaternion(centre.getRotation()));
        }
        // Read back from the Transform rather than copied from Bullet, so rounding on the way
        // through a parent does not later look like a move by game code and teleport the body.
        state.syncedPosition = t->position();
        state.syncedRotation = t->rotation();
        state.poseKnown = true;
    }
}

// Both maps are sorted by the same key, so one walk over the two finds every change. If the last
// step had pairs A and B and this one has B and C, A gets an exit, B a stay and C an enter.
void PhysicsWorld::RunContacts() {
    std::map<PairKey, PairRecord> current;
    impl->GatherContacts(current);

    struct Report {
        PairRecord record;
        PairEvent event;
    };
    // All reports are gathered before any message is sent, because handlers run game code that may
    // change colliders while the maps are being walked.
    std::vector<Report> reports;
    auto now = current.begin();
    auto before = impl->pairs.begin();
    while (now != current.end() || before != impl->pairs.end()) {
        if (before == impl->pairs.end() || (now != current.end() && now->first < before->first)) {
            reports.push_back({now->second, PairEvent::Enter});
            ++now;
        } else if (now == current.end() || before->first < now->first) {
            if (Live(before->second.first) && Live(before->second.second)) {
                PairRecord ended = before->second;
                // The record dates from the last step in which the pair touched, so its contact
                // points and impulse no longer hold.
                ended.contacts.clear();
                ended.impulse = Vector3::zero();
                reports.push_back({ended, PairEvent::Exit});
            }
            ++before;
        } else {
            reports.push_back({now->second, PairEvent::Stay});
            ++now;
            ++before;
        }
    }
    // Stored before any handler runs; from here on the loop works from its own reports and does
    // not touch the impl.
    impl->pairs = std::move(current);

    for (const Report& report : reports) {
        // Looked up for each report, since a handler for an earlier pair may have destroyed either
        // collider.
        Collider* first = report.record.first.get();
        Collider* second = report.record.second.get();
        if (first == nullptr || second == nullptr)
            continue;
        if (report.record.trigger) {
            DeliverTrigger(*first, *second, report.event);
            // The first round of handlers may have destroyed either side, and a trigger message
            // needs both.
            if ((first = report.record.first.get()) != nullptr &&
                (second = report.record.second.get()) != nullptr)
                DeliverTrigger(*second, *first, report.event);
            continue;
        }
        // Both views are built before either is delivered, so what the first side's handlers do
        // cannot alter what the second side is told. The second view is a mirror: impulse and
        // normals are negated and the two collider references of each contact swapped.
        Collision forFirst = MakeCollision(*first, *second);
        forFirst.contacts = report.record.contacts;
        forFirst.impulse = report.record.impulse;
        Collision forSecond = MakeCollision(*second, *first);
        forSecond.impulse = -report.record.impulse;
        forSecond.contacts.reserve(report.record.contacts.size());
        for (const ContactPoint& contact : report.record.contacts) {
            ContactPoint mirrored = contact;
            mirrored.normal = -contact.normal;
            mirrored.thisColliderRef = contact.otherColliderRef;
            mirrored.otherColliderRef = contact.thisColliderRef;
            forSecond.contacts.push_back(mirrored);
        }
        DeliverCollision(*first, forFirst, report.event);
        // Sent even if the first collider has just been destroyed; its weak reference in the
        // Collision then yields nullptr.
        if ((second = report.record.second.get()) != nullptr)
            DeliverCollision(*second, forSecond, report.event);
    }
}

namespace {

// The hits of a query ray in the order Bullet reports them, and the ray it cast; no hits for a
// ray that is not finite or has no length.
std::vector<RayHitRecord> CastQueryRay(PhysicsWorld& physics, WorldImpl& impl, Vector3 origin,
                                       Vector3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggerInteraction, btVector3& from,
                                       btVector3& to, float& length) {
    const Vector3 unit = direction.normalized();
    // Turns away NaN, zero and negative distances but lets infinity through, which is cut down
    // below. The output parameters stay untouched on this path, so callers must not use them when
    // the list is empty.
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector3::zero() || !(maxDistance > 0.0f))
        return {};
    physics.SyncForQuery();
    from = ToBt(origin);
    length = maxDistance;
    const float reach = impl.ReachFrom(from);
    // The end point has to be finite, so an endless ray is cut to the reach. Fractions are then
    // relative to the shortened ray: with a reach of 300, a hit at 0.5 is 150 away.
    if (!std::isfinite(length) || length > reach)
        length = reach;
    to = from + ToBt(unit) * length;

    RayQuery query;
    query.layerMask = layerMask;
    query.hitTriggers =
        triggerInteraction == QueryTriggerInteraction::Collide ||
        (triggerInteraction == QueryTriggerInteraction::UseGlobal && physics.queriesHitTriggers);
    query.skipInside = true;
    // Both callers choose from the full list, which keeps Raycast's answer equal to the first
    // entry of RaycastAll.
    query.closestOnly = false;
    return impl.CastRay(from, to, query, origin);
}

} // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggerInteraction) {
    if (!IsFinite(direction))
        return false;
    btVector3 from;
    btVector3 to;
    float length = 0.0f;
    const std::vector<RayHitRecord> records = CastQueryRay(*this, *impl, origin, direction, maxDistance,
                                                           layerMask, triggerInteraction, from, to, length);
    // The nearest hit, the first of equally near ones: what the front of RaycastAll's list would be,
    // without building the list.
    const RayHitRecord* nearest = nullptr;
    for (const RayHitRecord& record : records) {
        if (nearest == nullptr || record.fraction < nearest->fraction)
            nearest = &record;
    }
    if (nearest == nullptr)
        return false;
    // A null hit asks only whether something was struck; on a miss the caller's struct is left as
    // it was.
    if (hit != nullptr)
        *hit = ToRaycastHit(*nearest, from, to, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggerInteraction) {
    std::vector<RaycastHit> result;
    btVector3 from;
    btVector3 to;
    float length = 0.0f;
    std::vector<RayHitRecord> records = CastQueryRay(*this, *impl, origin, direction, maxDistance, layerMask,
                                                     triggerInteraction, from, to, length);
    // Stable, so equally near hits stay in the order in which Raycast would choose between them.
    std::stable_sort(records.begin(), records.end(),
                     [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
    std::vector<const Collider*> seen;
    for (const RayHitRecord& record : records) {
        // A ray can strike one collider several times. As the list is sorted, the entry kept is
        // the nearest: A at 0.2, B at 0.4 and A at 0.6 become A at 0.2 and B at 0.4.
        if (std::find(seen.begin(), seen.end(), record.collider) != seen.end())
            continue;
        seen.push_back(record.collider);
        result.push_back(ToRaycastHit(record, from, to, length));
    }
    return result;
}

} // namespace engine
