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
#include "engine/physics/ExactRay.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

using namespace physics_detail;

namespace {

// Contacts closer than this count as touching, as the usual engines' contact offset.
constexpr float ContactDistance = 0.01f;

struct WorldHolder {
    std::unique_ptr<PhysicsWorld> world;
    PhysicsWorld* current = nullptr;
    ~WorldHolder() {
        current = nullptr;
        world.reset();
    }
};

WorldHolder& Holder() {
    static WorldHolder holder;
    return holder;
}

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
            WorldHolder& holder = Holder();
            holder.current = nullptr;
            holder.world.reset();
        },
        0, "physics reset");
}

bool SameBits(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool SameBits(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool SameBits(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

btTransform Translation(const btVector3& offset) {
    return btTransform(btQuaternion::getIdentity(), offset);
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

int LayerOf(const Component& component) {
    const GameObject* object = component.gameObject();
    return object != nullptr ? object->layer : 0;
}

// The nearest live body on the component's object or up its parents.
Rigidbody* FindLiveBody(const Component& component) {
    for (const Transform* at = component.transform(); at != nullptr; at = at->parent()) {
        if (Rigidbody* body = at->gameObject()->GetComponent<Rigidbody>()) {
            if (WorldAccess::State(*body).registered)
                return body;
        }
    }
    return nullptr;
}

btTransform ColliderWorldPose(const Collider& collider, const ColliderState& state) {
    const Transform* t = collider.transform();
    return SafeTransform(t->position(), t->rotation()) * Translation(state.offset);
}

// Receivers of physics messages for a collider: behaviours on its object, then on its body's object.
std::vector<WeakRef<MonoBehaviour>> ReceiversOf(const Collider& collider) {
    std::vector<WeakRef<MonoBehaviour>> receivers;
    const GameObject* own = collider.gameObject();
    if (own == nullptr)
        return receivers;
    for (MonoBehaviour* behaviour : own->GetComponents<MonoBehaviour>())
        receivers.emplace_back(behaviour);
    const Rigidbody* body = WorldAccess::State(collider).body;
    if (body != nullptr && body->gameObject() != own && body->gameObject() != nullptr) {
        for (MonoBehaviour* behaviour : body->gameObject()->GetComponents<MonoBehaviour>())
            receivers.emplace_back(behaviour);
    }
    return receivers;
}

Vector3 PreStepVelocity(const Collider& collider) {
    const Rigidbody* body = WorldAccess::State(collider).body;
    return body != nullptr ? ToVector3(WorldAccess::State(*body).preStepVelocity) : Vector3::zero();
}

Collision MakeCollision(const Collider& self, const Collider& other) {
    Collision collision;
    collision.colliderRef = WeakRef<Collider>(const_cast<Collider*>(&other));
    collision.rigidbodyRef = WeakRef<Rigidbody>(WorldAccess::State(other).body);
    collision.relativeVelocity = PreStepVelocity(other) - PreStepVelocity(self);
    return collision;
}

enum class PairEvent { Enter, Stay, Exit };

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

bool Live(const WeakRef<Collider>& ref) {
    const Collider* collider = ref.get();
    return collider != nullptr && WorldAccess::State(*collider).registered;
}

bool IsTriggerObject(const btCollisionObject* object) {
    return object->getUserIndex() == ColliderObject &&
           WorldAccess::State(*static_cast<const Collider*>(object->getUserPointer())).objectIsTrigger;
}

bool IsOurs(const btCollisionObject* object) {
    return object->getUserPointer() != nullptr &&
           (object->getUserIndex() == BodyObject || object->getUserIndex() == ColliderObject);
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const WorldImpl& world = static_cast<WorldDispatcher&>(dispatcher).owner;
    if (!world.ObjectsTouchByLayer(a, b)) {
        // Drop what the pair had found, or the solver would keep pushing on stale points.
        if (pair.m_algorithm != nullptr) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

const PhysicMaterial& MaterialOf(const Collider* collider) {
    static const PhysicMaterial defaultMaterial;
    if (collider != nullptr && collider->sharedMaterial != nullptr)
        return *collider->sharedMaterial;
    return defaultMaterial;
}

bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                      const btCollisionObjectWrapper* wrap1, int, int index1) {
    const PhysicMaterial& a = MaterialOf(ResolveCollider(wrap0->getCollisionObject(), index0));
    const PhysicMaterial& b = MaterialOf(ResolveCollider(wrap1->getCollisionObject(), index1));
    point.m_combinedFriction = std::max(0.0f, PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine,
                                                                      b.dynamicFriction, b.frictionCombine));
    point.m_combinedRestitution = std::clamp(
        PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine), 0.0f, 1.0f);
    return true;
}

// Collects the hits of one ray that pass a query.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const WorldImpl& world, const RayQuery& query, Vector3 origin)
        : world(world), query(query), origin(origin) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!IsOurs(object))
            return false;
        if (query.skipBody != nullptr && MovingBodyOf(object) == query.skipBody)
            return false;
        if (object->getUserIndex() == ColliderObject)
            return Passes(*static_cast<const Collider*>(object->getUserPointer()));
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const bool isBody = object->getUserIndex() == BodyObject;
        const int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = ResolveCollider(object, isBody ? part : -1);
        if (collider == nullptr || !Passes(*collider))
            return m_closestHitFraction;
        RayHitRecord hit;
        hit.fraction = result.m_hitFraction;
        hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (!Refine(object, isBody ? part : -1, hit))
            return m_closestHitFraction;
        hit.collider = collider;
        hit.object = object;
        hit.triangleIndex = !isBody && result.m_localShapeInfo != nullptr ? part : -1;
        hits.push_back(hit);
        m_collisionObject = object;
        if (query.closestOnly)
            m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    std::vector<RayHitRecord> hits;

    btVector3 from{0, 0, 0};
    btVector3 to{0, 0, 0};

private:
    // Replaces Bullet's approximate hit on a primitive shape with the exact one; false on a miss.
    bool Refine(const btCollisionObject* object, int child, RayHitRecord& hit) const {
        const btCollisionShape* shape = object->getCollisionShape();
        btTransform shapeWorld = object->getWorldTransform();
        if (child >= 0 && shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            if (child >= compound->getNumChildShapes())
                return true;
            shapeWorld = shapeWorld * compound->getChildTransform(child);
            shape = compound->getChildShape(child);
        }
        btScalar fraction;
        btVector3 normal;
        bool known;
        if (ExactRay(*shape, shapeWorld, from, to, fraction, normal, known)) {
            hit.fraction = fraction;
            hit.normal = normal;
            return true;
        }
        return !known;
    }

    bool Passes(const Collider& collider) const {
        const int layer = LayerOf(collider);
        if ((query.layerMask & LayerMask::MaskOf(layer)) == 0)
            return false;
        if (query.matrixLayer >= 0 && !world.LayersTouch(query.matrixLayer, layer))
            return false;
        if (collider.isTrigger && !query.hitTriggers)
            return false;
        if (query.skipInside && collider.transform() != nullptr &&
            WorldAccess::ContainsLocalPoint(collider, collider.transform()->InverseTransformPoint(origin)))
            return false;
        return true;
    }

    const WorldImpl& world;
    const RayQuery& query;
    Vector3 origin;
};

RaycastHit ToRaycastHit(const RayHitRecord& record, const btVector3& from, const btVector3& to,
                        float length) {
    RaycastHit hit;
    hit.point = ToVector3(from.lerp(to, record.fraction));
    const btScalar normalLength = record.normal.length();
    hit.normal = normalLength > 1e-6f ? ToVector3(record.normal / normalLength) : Vector3::up();
    hit.distance = record.fraction * length;
    hit.triangleIndex = record.triangleIndex;
    hit.colliderRef = WeakRef<Collider>(record.collider);
    return hit;
}

} // namespace

namespace physics_detail {

Collider* ResolveCollider(const btCollisionObject* object, int childIndex) {
    if (object == nullptr || object->getUserPointer() == nullptr)
        return nullptr;
    if (object->getUserIndex() == ColliderObject)
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != BodyObject)
        return nullptr;
    const auto& children =
        WorldAccess::State(*static_cast<const Rigidbody*>(object->getUserPointer())).children;
    if (children.empty())
        return nullptr;
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= children.size())
        return children.front();
    return children[static_cast<size_t>(childIndex)];
}

Rigidbody* MovingBodyOf(const btCollisionObject* object) {
    if (object == nullptr || object->getUserPointer() == nullptr)
        return nullptr;
    if (object->getUserIndex() == BodyObject)
        return static_cast<Rigidbody*>(object->getUserPointer());
    if (object->getUserIndex() == ColliderObject)
        return WorldAccess::State(*static_cast<const Collider*>(object->getUserPointer())).objectFollows;
    return nullptr;
}

btTransform RelativePose(const Transform* from, const Transform* to) {
    btVector3 position(0, 0, 0);
    btQuaternion rotation = btQuaternion::getIdentity();
    for (const Transform* at = from; at != nullptr && at != to; at = at->parent()) {
        const btVector3 scaled = position * SafeBt(at->localScale());
        position = SafeBt(at->localPosition()) + quatRotate(SafeBt(at->localRotation()), scaled);
        rotation = SafeBt(at->localRotation()) * rotation;
    }
    if (to != nullptr)
        position *= SafeBt(to->lossyScale());
    rotation.normalize();
    return btTransform(rotation, position);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!IsOurs(a) || !IsOurs(b))
        return false;
    const Rigidbody* bodyA = MovingBodyOf(a);
    const Rigidbody* bodyB = MovingBodyOf(b);
    if (bodyA != nullptr && bodyA == bodyB)
        return false;
    if (IsTriggerObject(a) || IsTriggerObject(b))
        return bodyA != nullptr || bodyB != nullptr;
    const bool dynamicA = a->getUserIndex() == BodyObject && !a->isStaticOrKinematicObject();
    const bool dynamicB = b->getUserIndex() == BodyObject && !b->isStaticOrKinematicObject();
    return dynamicA || dynamicB;
}

WorldImpl::WorldImpl() {
    world.setGravity(gravity);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&NearCallback);
    world.setForceUpdateAllAabbs(true);
    gContactAddedCallback = &CombineMaterials;
}

WorldImpl::~WorldImpl() {
    for (Collider* collider : colliders) {
        ColliderState& state = WorldAccess::State(*collider);
        RemoveColliderObject(state);
        state.registered = false;
        state.body = nullptr;
        state.placedAsChild = false;
    }
    for (Rigidbody* body : bodies) {
        RigidbodyState& state = WorldAccess::State(*body);
        if (state.inWorld)
            world.removeRigidBody(state.body.get());
        state.inWorld = false;
        state.registered = false;
        state.children.clear();
        state.wheels.clear();
    }
    for (WheelCollider* wheel : wheels) {
        WheelState& state = WorldAccess::State(*wheel);
        state.registered = false;
        state.body = nullptr;
    }
    if (gContactAddedCallback == &CombineMaterials)
        gContactAddedCallback = nullptr;
}

bool WorldImpl::LayersTouch(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b))
        return true;
    return (ignore[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) == 0;
}

namespace {

std::uint32_t LayerBitsOf(const btCollisionObject* object) {
    if (object->getUserIndex() == ColliderObject)
        return static_cast<std::uint32_t>(
            LayerMask::MaskOf(LayerOf(*static_cast<const Collider*>(object->getUserPointer()))));
    std::uint32_t bits = 0;
    if (object->getUserIndex() == BodyObject) {
        for (const Collider* child :
             WorldAccess::State(*static_cast<const Rigidbody*>(object->getUserPointer())).children)
            bits |= static_cast<std::uint32_t>(LayerMask::MaskOf(LayerOf(*child)));
    }
    return bits;
}

} // namespace

bool WorldImpl::ObjectsTouchByLayer(const btCollisionObject* a, const btCollisionObject* b) const {
    const std::uint32_t layersA = LayerBitsOf(a);
    const std::uint32_t layersB = LayerBitsOf(b);
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer) {
        if ((layersA & (1u << static_cast<unsigned>(layer))) != 0 &&
            (layersB & ~ignore[static_cast<size_t>(layer)]) != 0)
            return true;
    }
    return false;
}

void WorldImpl::RemoveColliderObject(ColliderState& state) {
    if (state.objectInWorld)
        world.removeCollisionObject(state.object.get());
    state.objectInWorld = false;
    state.object.reset();
    state.objectFollows = nullptr;
}

void WorldImpl::DetachCompound(Rigidbody& rigidbody) {
    RigidbodyState& state = WorldAccess::State(rigidbody);
    if (state.inWorld)
        world.removeRigidBody(state.body.get());
    state.inWorld = false;
    state.body->setCollisionShape(state.emptyShape.get());
    state.compound.reset();
    state.shapeDirty = true;
}

void WorldImpl::PlaceCollider(Collider& collider) {
    ColliderState& state = WorldAccess::State(collider);
    Rigidbody* body = FindLiveBody(collider);
    const bool solidOnBody = body != nullptr && !collider.isTrigger;

    ShapeSignature signature;
    WorldAccess::DescribeShape(collider, signature);
    signature.scale = collider.transform()->lossyScale();
    signature.onBody = solidOnBody;
    if (!state.hasShape || !(signature == state.signature)) {
        ShapeBuild build;
        build.lossyScale = signature.scale;
        build.onBody = solidOnBody;
        WorldAccess::BuildShape(collider, build);
        // The old shape may still sit in a compound or an object: take it out before it goes.
        if (state.placedAsChild && state.body != nullptr)
            DetachCompound(*state.body);
        RemoveColliderObject(state);
        state.placedAsChild = false;
        state.shape = std::move(build.shape);
        state.meshInterface = std::move(build.meshInterface);
        state.vertexData = std::move(build.vertexData);
        state.indexData = std::move(build.indexData);
        state.offset = build.offset;
        state.signature = signature;
        state.hasShape = true;
        state.shapeChanged = true;
    }
    const bool hasGeometry = state.shape != nullptr;
    const bool asChild = solidOnBody && hasGeometry;

    btTransform bodyLocal = btTransform::getIdentity();
    if (body != nullptr)
        bodyLocal = RelativePose(collider.transform(), body->transform()) * Translation(state.offset);

    if (state.placedAsChild &&
        (!asChild || state.body != body || state.shapeChanged || !SameBits(bodyLocal, state.bodyLocal))) {
        if (state.body != nullptr)
            WorldAccess::State(*state.body).shapeDirty = true;
        state.placedAsChild = false;
    }
    if (asChild) {
        if (!state.placedAsChild || !SameBits(bodyLocal, state.bodyLocal))
            WorldAccess::State(*body).shapeDirty = true;
        state.placedAsChild = true;
        state.bodyLocal = bodyLocal;
    }

    const bool ownObject = hasGeometry && !asChild;
    Rigidbody* follows = collider.isTrigger ? body : nullptr;
    if (state.objectInWorld &&
        (!ownObject || state.shapeChanged || state.objectIsTrigger != collider.isTrigger ||
         state.objectFollows != follows))
        RemoveColliderObject(state);
    if (ownObject && !state.objectInWorld) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setCollisionShape(state.shape.get());
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        flags |=
            follows != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (collider.isTrigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        state.object->setCollisionFlags(flags);
        state.object->setUserPointer(&collider);
        state.object->setUserIndex(ColliderObject);
        state.object->forceActivationState(DISABLE_DEACTIVATION);
        state.objectIsTrigger = collider.isTrigger;
        state.objectFollows = follows;
        state.objectPose = ColliderWorldPose(collider, state);
        state.object->setWorldTransform(state.objectPose);
        state.object->setInterpolationWorldTransform(state.objectPose);
        world.addCollisionObject(state.object.get());
        state.objectInWorld = true;
    }
    state.body = body;
    state.shapeChanged = false;
}

void WorldImpl::SyncStructure(bool checkShapes) {
    if (!checkShapes && !structureDirty)
        return;
    for (Collider* collider : colliders) {
        const ColliderState& state = WorldAccess::State(*collider);
        if (checkShapes || structureDirty || !state.hasShape)
            PlaceCollider(*collider);
    }
    for (WheelCollider* wheel : wheels)
        WorldAccess::State(*wheel).body = FindLiveBody(*wheel);

    for (Rigidbody* body : bodies) {
        RigidbodyState& state = WorldAccess::State(*body);
        std::vector<Collider*> children;
        for (Collider* collider : colliders) {
            const ColliderState& c = WorldAccess::State(*collider);
            if (c.body == body && c.placedAsChild)
                children.push_back(collider);
        }
        std::vector<WheelCollider*> bodyWheels;
        for (WheelCollider* wheel : wheels) {
            if (WorldAccess::State(*wheel).body == body)
                bodyWheels.push_back(wheel);
        }
        if (children != state.children)
            state.shapeDirty = true;
        state.children = std::move(children);
        state.wheels = std::move(bodyWheels);
        ApplyBodySettings(*body, state.shapeDirty);
    }
    structureDirty = false;
}

void WorldImpl::ApplyBodySettings(Rigidbody& rigidbody, bool rebuildShape) {
    RigidbodyState& state = WorldAccess::State(rigidbody);
    btRigidBody& body = *state.body;

    const float mass = std::clamp(SafeFloat(rigidbody.mass, 1.0f), 1e-7f, 1e9f);
    const bool kinematic = rigidbody.isKinematic;
    const bool ownGravity = !state.wheels.empty();
    const bool useGravity = rigidbody.useGravity;

    // Automatic centre of mass: the volume-weighted centre of the solid shapes.
    std::vector<float> volumes;
    std::vector<btVector3> centres;
    float totalVolume = 0.0f;
    if (rebuildShape || !state.built) {
        btVector3 weighted(0, 0, 0);
        for (Collider* child : state.children) {
            const ColliderState& c = WorldAccess::State(*child);
            btVector3 low, high;
            c.shape->getAabb(c.bodyLocal, low, high);
            const btVector3 extent = high - low;
            const float volume = std::max(extent.x() * extent.y() * extent.z(), 1e-9f);
            volumes.push_back(volume);
            centres.push_back(c.bodyLocal.getOrigin());
            weighted += c.bodyLocal.getOrigin() * volume;
            totalVolume += volume;
        }
        state.autoCom = totalVolume > 0.0f ? ToVector3(weighted / totalVolume) : Vector3::zero();
    }
    const Vector3 com = state.comFixed ? state.fixedCom : state.autoCom;
    // The centre of mass is often read back from a marker every step; rounding noise is not a change.
    const bool comChanged = !state.built || (com - state.builtCom).sqrMagnitude() > 1e-10f;

    if (!rebuildShape && state.built && mass == state.builtMass && kinematic == state.builtKinematic &&
        !comChanged && ownGravity == state.builtOwnGravity && useGravity == state.builtUseGravity &&
        rigidbody.constraints == state.builtConstraints)
        return;

    // The pose of the body's object, kept across the rebuild.
    btTransform pose;
    if (state.built)
        pose = body.getCenterOfMassTransform() * Translation(-ToBt(state.builtCom));
    else
        pose = SafeTransform(rigidbody.transform()->position(), rigidbody.transform()->rotation());
    const btVector3 oldComWorld = body.getCenterOfMassPosition();
    const btVector3 linear = body.getLinearVelocity();
    const btVector3 angular = body.getAngularVelocity();

    const bool readd = rebuildShape || !state.built || kinematic != state.builtKinematic;
    if (readd && state.inWorld) {
        world.removeRigidBody(&body);
        state.inWorld = false;
    }

    const btVector3 comBt = SafeBt(com);
    if (rebuildShape || !state.built) {
        std::unique_ptr<btCompoundShape> compound;
        if (!state.children.empty()) {
            compound = std::make_unique<btCompoundShape>(true, static_cast<int>(state.children.size()));
            for (Collider* child : state.children) {
                const ColliderState& c = WorldAccess::State(*child);
                compound->addChildShape(Translation(-comBt) * c.bodyLocal, c.shape.get());
            }
            body.setCollisionShape(compound.get());
        } else {
            body.setCollisionShape(state.emptyShape.get());
        }
        state.compound = std::move(compound);
    } else if (comChanged && state.compound != nullptr) {
        for (size_t i = 0; i < state.children.size(); ++i) {
            const ColliderState& c = WorldAccess::State(*state.children[i]);
            state.compound->updateChildTransform(static_cast<int>(i), Translation(-comBt) * c.bodyLocal,
                                                 false);
        }
        state.compound->recalculateLocalAabb();
    }

    // Inertia about the centre of mass, each shape carrying mass in proportion to its volume.
    btVector3 inertia(0, 0, 0);
    if (!state.children.empty()) {
        if (volumes.empty()) {
            for (Collider* child : state.children) {
                const ColliderState& c = WorldAccess::State(*child);
                btVector3 low, high;
                c.shape->getAabb(c.bodyLocal, low, high);
                const btVector3 extent = high - low;
                const float volume = std::max(extent.x() * extent.y() * extent.z(), 1e-9f);
                volumes.push_back(volume);
                totalVolume += volume;
            }
        }
        for (size_t i = 0; i < state.children.size(); ++i) {
            const ColliderState& c = WorldAccess::State(*state.children[i]);
            const float share = mass * volumes[i] / totalVolume;
            btVector3 local;
            c.shape->calculateLocalInertia(share, local);
            const btMatrix3x3& basis = c.bodyLocal.getBasis();
            const btMatrix3x3 rotated = basis.scaled(local) * basis.transpose();
            const btVector3 d = c.bodyLocal.getOrigin() - comBt;
            inertia += btVector3(rotated[0][0] + share * (d.y() * d.y() + d.z() * d.z()),
                                 rotated[1][1] + share * (d.x() * d.x() + d.z() * d.z()),
                                 rotated[2][2] + share * (d.x() * d.x() + d.y() * d.y()));
        }
    } else {
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    }
    const float floor = mass * 1e-6f;
    inertia =
        btVector3(std::max(inertia.x(), floor), std::max(inertia.y(), floor), std::max(inertia.z(), floor));
    state.inertia = inertia;

    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body.setMassProps(mass, inertia);
    }
    body.setCollisionFlags(flags);

    const RigidbodyConstraints c = rigidbody.constraints;
    body.setLinearFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                   HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                   HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));

    // Vehicles take gravity in their wheel sub-steps, so the springs see it as they work.
    const bool worldGravity = useGravity && !ownGravity;
    body.setFlags(worldGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                               : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    body.setCenterOfMassTransform(pose * Translation(comBt));
    if (state.built && !kinematic) {
        const btVector3 newComWorld = body.getCenterOfMassPosition();
        body.setLinearVelocity(linear + angular.cross(newComWorld - oldComWorld));
        body.setAngularVelocity(angular);
    }
    if (kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }

    if (state.registered && !state.inWorld) {
        world.addRigidBody(&body);
        state.inWorld = true;
    }
    if (!kinematic)
        body.setGravity(worldGravity ? gravity : btVector3(0, 0, 0));
    body.updateInertiaTensor();
    body.forceActivationState(DISABLE_DEACTIVATION);

    if (!state.children.empty()) {
        btVector3 low, high;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        const float smallest = std::max(std::min({extent.x(), extent.y(), extent.z()}), 1e-3f);
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.2f);
    } else {
        body.setCcdMotionThreshold(0.0f);
    }
    if (state.inWorld)
        world.updateSingleAabb(&body);

    state.built = true;
    state.builtMass = mass;
    state.builtKinematic = kinematic;
    state.builtOwnGravity = ownGravity;
    state.builtUseGravity = useGravity;
    state.builtConstraints = rigidbody.constraints;
    state.builtCom = com;
    state.com = com;
    state.shapeDirty = false;
    state.sprungKey.clear();
}

void WorldImpl::SyncPoses() {
    for (Rigidbody* rigidbody : bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.built)
            continue;
        const Transform* t = rigidbody->transform();
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        if (state.poseKnown && SameBits(position, state.syncedPosition) &&
            SameBits(rotation, state.syncedRotation))
            continue;
        state.body->setCenterOfMassTransform(SafeTransform(position, rotation) *
                                             Translation(SafeBt(state.com)));
        if (state.inWorld)
            world.updateSingleAabb(state.body.get());
        state.syncedPosition = position;
        state.syncedRotation = rotation;
        state.poseKnown = true;
    }
    for (Collider* collider : colliders) {
        ColliderState& state = WorldAccess::State(*collider);
        if (!state.objectInWorld)
            continue;
        const btTransform pose = ColliderWorldPose(*collider, state);
        if (SameBits(pose, state.objectPose))
            continue;
        state.object->setWorldTransform(pose);
        state.object->setInterpolationWorldTransform(pose);
        world.updateSingleAabb(state.object.get());
        state.objectPose = pose;
    }
}

float WorldImpl::ReachFrom(const btVector3& origin) const {
    btVector3 low, high;
    broadphase.getBroadphaseAabb(low, high);
    btVector3 far;
    for (int axis = 0; axis < 3; ++axis)
        far[axis] = std::max(std::fabs(origin[axis] - low[axis]), std::fabs(origin[axis] - high[axis]));
    const float reach = far.length() + 1.0f;
    return std::isfinite(reach) ? std::min(reach, 1e7f) : 1e7f;
}

std::vector<RayHitRecord> WorldImpl::CastRay(const btVector3& from, const btVector3& to,
                                             const RayQuery& query, Vector3 origin) {
    RayCollector collector(*this, query, origin);
    collector.from = from;
    collector.to = to;
    world.rayTest(from, to, collector);
    return std::move(collector.hits);
}

void WorldImpl::GatherContacts(std::map<PairKey, PairRecord>& into) const {
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        if (!IsOurs(object0) || !IsOurs(object1))
            continue;
        const bool trigger = IsTriggerObject(object0) || IsTriggerObject(object1);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > (trigger ? 0.0f : ContactDistance))
                continue;
            Collider* collider0 = ResolveCollider(object0, point.m_index0);
            Collider* collider1 = ResolveCollider(object1, point.m_index1);
            if (collider0 == nullptr || collider1 == nullptr || collider0 == collider1)
                continue;
            const std::uint64_t id0 = WorldAccess::State(*collider0).id;
            const std::uint64_t id1 = WorldAccess::State(*collider1).id;
            const bool zeroFirst = id0 < id1;
            const PairKey key{zeroFirst ? id0 : id1, zeroFirst ? id1 : id0};
            PairRecord& record = into[key];
            if (!record.first) {
                record.first = WeakRef<Collider>(zeroFirst ? collider0 : collider1);
                record.second = WeakRef<Collider>(zeroFirst ? collider1 : collider0);
                record.trigger = trigger;
            }
            if (trigger)
                continue;
            // Bullet's normal points from body 1 into body 0.
            const btVector3 intoFirst = zeroFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            ContactPoint contact;
            contact.point = ToVector3((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = ToVector3(intoFirst);
            contact.separation = point.getDistance();
            contact.thisColliderRef = record.first;
            contact.otherColliderRef = record.second;
            record.contacts.push_back(contact);
            record.impulse += ToVector3(intoFirst * point.getAppliedImpulse());
        }
    }
}

} // namespace physics_detail

// --- registration ------------------------------------------------------------------------------

namespace physics_detail {

void WorldAccess::Register(Collider& collider) {
    ColliderState& state = State(collider);
    if (state.registered)
        return;
    WorldImpl& world = Impl(PhysicsWorld::Get());
    state.id = world.nextId++;
    state.registered = true;
    world.colliders.push_back(&collider);
    world.structureDirty = true;
}

void WorldAccess::Unregister(Collider& collider) {
    ColliderState& state = State(collider);
    if (!state.registered)
        return;
    state.registered = false;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    world.RemoveColliderObject(state);
    if (state.placedAsChild && state.body != nullptr) {
        RigidbodyState& body = State(*state.body);
        // Take the shape out of the compound now: it goes with this collider.
        std::erase(body.children, &collider);
        body.shapeDirty = true;
        world.ApplyBodySettings(*state.body, true);
    }
    state.placedAsChild = false;
    state.body = nullptr;
    std::erase(world.colliders, &collider);
    world.structureDirty = true;
}

void WorldAccess::Register(Rigidbody& body) {
    RigidbodyState& state = State(body);
    if (state.registered)
        return;
    WorldImpl& world = Impl(PhysicsWorld::Get());
    state.id = world.nextId++;
    state.registered = true;
    state.body->setUserPointer(&body);
    state.poseKnown = false;
    world.bodies.push_back(&body);
    world.structureDirty = true;
    world.ApplyBodySettings(body, true);
    state.syncedPosition = body.transform()->position();
    state.syncedRotation = body.transform()->rotation();
    state.poseKnown = true;
}

void WorldAccess::Unregister(Rigidbody& body) {
    RigidbodyState& state = State(body);
    if (!state.registered)
        return;
    state.registered = false;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    if (state.inWorld)
        world.world.removeRigidBody(state.body.get());
    state.inWorld = false;
    // Its colliders stay behind as static ones (or move to a body further up) at the next sync.
    for (Collider* collider : world.colliders) {
        ColliderState& c = State(*collider);
        if (c.body == &body) {
            c.placedAsChild = false;
            if (c.objectFollows == &body)
                world.RemoveColliderObject(c);
            c.body = nullptr;
        }
    }
    for (WheelCollider* wheel : world.wheels) {
        if (State(*wheel).body == &body)
            State(*wheel).body = nullptr;
    }
    state.children.clear();
    state.wheels.clear();
    state.built = false;
    state.body->setCollisionShape(state.emptyShape.get());
    state.compound.reset();
    std::erase(world.bodies, &body);
    world.structureDirty = true;
}

void WorldAccess::Register(WheelCollider& wheel) {
    WheelState& state = State(wheel);
    if (state.registered)
        return;
    WorldImpl& world = Impl(PhysicsWorld::Get());
    state.id = world.nextId++;
    state.registered = true;
    state.grounded = false;
    world.wheels.push_back(&wheel);
    world.structureDirty = true;
}

void WorldAccess::Unregister(WheelCollider& wheel) {
    WheelState& state = State(wheel);
    if (!state.registered)
        return;
    state.registered = false;
    state.grounded = false;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    if (state.body != nullptr)
        std::erase(State(*state.body).wheels, &wheel);
    state.body = nullptr;
    std::erase(world.wheels, &wheel);
    world.structureDirty = true;
}

void WorldAccess::Refresh(const Rigidbody& body) {
    const RigidbodyState& state = State(body);
    if (!state.registered)
        return;
    PhysicsWorld* existing = PhysicsWorld::Existing();
    if (existing == nullptr)
        return;
    WorldImpl& world = Impl(*existing);
    Rigidbody& mutableBody = const_cast<Rigidbody&>(body);
    world.SyncStructure(false);
    world.ApplyBodySettings(mutableBody, State(body).shapeDirty);
    RigidbodyState& s = State(body);
    const Transform* t = body.transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    if (!SameBits(position, s.syncedPosition) || !SameBits(rotation, s.syncedRotation)) {
        s.body->setCenterOfMassTransform(SafeTransform(position, rotation) * Translation(SafeBt(s.com)));
        if (s.inWorld)
            world.world.updateSingleAabb(s.body.get());
        s.syncedPosition = position;
        s.syncedRotation = rotation;
        s.poseKnown = true;
    }
}

void WorldAccess::RefreshStructure() {
    if (PhysicsWorld* existing = PhysicsWorld::Existing())
        Impl(*existing).SyncStructure(false);
}

} // namespace physics_detail

// --- the world ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<WorldImpl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    WorldHolder& holder = Holder();
    if (holder.current == nullptr) {
        EnsureEngineHooks();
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
    if (ignore) {
        impl->ignore[a] |= 1u << b;
        impl->ignore[b] |= 1u << a;
    } else {
        impl->ignore[a] &= ~(1u << b);
        impl->ignore[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
        return false;
    return !impl->LayersTouch(layer1, layer2);
}

void PhysicsWorld::SyncTransforms() {
    impl->SyncStructure(true);
    impl->SyncPoses();
}

void PhysicsWorld::Step(float deltaTime) {
    RunWheels(deltaTime);
    RunSimulation(deltaTime);
    RunTransformSync();
    RunContacts();
}

void PhysicsWorld::RunWheels(float deltaTime) {
    SyncTransforms();
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime))
        return;
    for (WheelCollider* wheel : impl->wheels) {
        if (WorldAccess::State(*wheel).body == nullptr) {
            WorldAccess::State(*wheel).grounded = false;
            SpinFreely(*wheel, deltaTime);
        }
    }
    for (Rigidbody* rigidbody : impl->bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.inWorld || state.wheels.empty())
            continue;
        UpdateSprungMasses(*rigidbody);
        for (WheelCollider* wheel : state.wheels)
            PrepareWheel(*wheel, *rigidbody, *impl);
        if (rigidbody->isKinematic) {
            for (WheelCollider* wheel : state.wheels)
                SpinFreely(*wheel, deltaTime);
            continue;
        }
        const int substeps = VehicleSubsteps(*rigidbody);
        const float h = deltaTime / static_cast<float>(substeps);
        btRigidBody& body = *state.body;
        const btVector3 gravityStep = rigidbody->useGravity ? impl->gravity * h : btVector3(0, 0, 0);
        const float pull = rigidbody->useGravity ? impl->gravity.length() : 0.0f;
        // Forces added this step act through the sub-steps too, so the tyres answer a push at once
        // rather than one step late (which would let a braked car creep away from any steady push).
        const btVector3 forceStep = body.getTotalForce() * (body.getInvMass() * h);
        const btVector3 torqueStep = (body.getInvInertiaTensorWorld() * body.getTotalTorque()) * h;
        body.clearForces();
        for (int k = 0; k < substeps; ++k) {
            body.setLinearVelocity(body.getLinearVelocity() + forceStep +
                                   gravityStep * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() + torqueStep);
            SubstepVehicle(state.wheels, *rigidbody, h, pull, state.wheelPasses++ % 2 == 0);
        }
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
        if (!std::isfinite(linear.length2()))
            linear.setZero();
        if (!std::isfinite(angular.length2()))
            angular.setZero();
        linear *= 1.0f / (1.0f + std::max(0.0f, SafeFloat(rigidbody->drag)) * deltaTime);
        angular *= 1.0f / (1.0f + std::max(0.0f, SafeFloat(rigidbody->angularDrag)) * deltaTime);
        const float maxAngular = std::max(0.0f, SafeFloat(rigidbody->maxAngularVelocity, 7.0f));
        if (angular.length2() > maxAngular * maxAngular)
            angular *= maxAngular / angular.length();
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
        state.preStepVelocity = linear;
    }

    impl->world.stepSimulation(deltaTime, 0, deltaTime);

    for (Rigidbody* rigidbody : impl->bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.inWorld || rigidbody->isKinematic)
            continue;
        btRigidBody& body = *state.body;
        const float maxAngular = std::max(0.0f, SafeFloat(rigidbody->maxAngularVelocity, 7.0f));
        const btVector3 angular = body.getAngularVelocity();
        if (angular.length2() > maxAngular * maxAngular)
            body.setAngularVelocity(angular * (maxAngular / angular.length()));
    }
    impl->world.updateAabbs();
}

void PhysicsWorld::RunTransformSync() {
    for (Rigidbody* rigidbody : impl->bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.inWorld)
            continue;
        Transform* t = rigidbody->transform();
        if (rigidbody->isKinematic) {
            if (!state.hasMoveTarget)
                continue;
            t->SetPositionAndRotation(state.movePosition, state.moveRotation);
            state.hasMoveTarget = false;
        } else {
            const btTransform& centre = state.body->getCenterOfMassTransform();
            t->SetPositionAndRotation(ToVector3(centre * (-SafeBt(state.com))),
                                      ToQuaternion(centre.getRotation()));
        }
        state.syncedPosition = t->position();
        state.syncedRotation = t->rotation();
        state.poseKnown = true;
    }
}

void PhysicsWorld::RunContacts() {
    std::map<PairKey, PairRecord> current;
    impl->GatherContacts(current);

    struct Report {
        PairRecord record;
        PairEvent event;
    };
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
    impl->pairs = std::move(current);

    for (const Report& report : reports) {
        Collider* first = report.record.first.get();
        Collider* second = report.record.second.get();
        if (first == nullptr || second == nullptr)
            continue;
        if (report.record.trigger) {
            DeliverTrigger(*first, *second, report.event);
            if ((first = report.record.first.get()) != nullptr &&
                (second = report.record.second.get()) != nullptr)
                DeliverTrigger(*second, *first, report.event);
            continue;
        }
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
        if ((second = report.record.second.get()) != nullptr)
            DeliverCollision(*second, forSecond, report.event);
    }
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggerInteraction) {
    const std::vector<RaycastHit> hits = [&] {
        if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0.0f))
            return std::vector<RaycastHit>{};
        return RaycastAll(origin, direction, maxDistance, layerMask, triggerInteraction);
    }();
    if (hits.empty())
        return false;
    if (hit != nullptr)
        *hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggerInteraction) {
    std::vector<RaycastHit> result;
    const Vector3 unit = direction.normalized();
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector3::zero() || !(maxDistance > 0.0f))
        return result;
    SyncTransforms();
    const btVector3 from = ToBt(origin);
    float length = maxDistance;
    const float reach = impl->ReachFrom(from);
    if (!std::isfinite(length) || length > reach)
        length = reach;
    const btVector3 to = from + ToBt(unit) * length;

    RayQuery query;
    query.layerMask = layerMask;
    query.hitTriggers = triggerInteraction == QueryTriggerInteraction::Collide ||
                        (triggerInteraction == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    query.skipInside = true;
    query.closestOnly = false;
    std::vector<RayHitRecord> records = impl->CastRay(from, to, query, origin);
    std::stable_sort(records.begin(), records.end(),
                     [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
    std::vector<const Collider*> seen;
    for (const RayHitRecord& record : records) {
        if (std::find(seen.begin(), seen.end(), record.collider) != seen.end())
            continue;
        seen.push_back(record.collider);
        result.push_back(ToRaycastHit(record, from, to, length));
    }
    return result;
}

} // namespace engine
