/*
 * Keeps a Bullet world in step with the engine's components and answers rays and contact queries
 * from it. SyncStructure links colliders and wheels to bodies, and PlaceCollider makes each
 * collider a child of its body's compound, an object of its own, or neither; ApplyBodySettings
 * then builds the body from those children, and SyncPoses copies moved transforms across. Object
 * user pointers and indices lead back to the components, which is how filters, materials, rays and
 * contacts find their collider. Bullet holds plain pointers to shapes and objects owned by the
 * component states, so the code detaches them from Bullet before freeing them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ExactRay.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

// Contacts closer than this count as touching, as the usual engines' contact offset.
constexpr float ContactDistance = 0.01f;

// The user index is checked before the cast, because the user pointer is a Collider only under
// ColliderObject; under BodyObject it is a Rigidbody.
bool IsTriggerObject(const btCollisionObject* object) {
    return object->getUserIndex() == ColliderObject &&
           WorldAccess::State(*static_cast<const Collider*>(object->getUserPointer())).objectIsTrigger;
}

bool IsOurs(const btCollisionObject* object) {
    return object->getUserPointer() != nullptr &&
           (object->getUserIndex() == BodyObject || object->getUserIndex() == ColliderObject);
}

// Layers are tested here and not in PairFilter, whose answer Bullet takes only when a pair begins
// to overlap. A layer changed while two objects overlap therefore counts from the next narrow
// phase.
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

// A null collider and one without a material share the same default, so the callers need no null
// check. The reference stays valid because the default is static.
const PhysicMaterial& MaterialOf(const Collider* collider) {
    static const PhysicMaterial defaultMaterial;
    if (collider != nullptr && collider->sharedMaterial != nullptr)
        return *collider->sharedMaterial;
    return defaultMaterial;
}

// Bullet calls this when it adds a contact point and one of the objects has the custom material
// flag. The index is the child number for a body's compound; for a lone collider ResolveCollider
// ignores it. Friction is only kept from going negative and may exceed 1, while bounciness is held
// to 0..1.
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
        // Makes mesh triangles count only from their front side, so a ray that starts behind one
        // passes through it.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // Bullet asks this for each object whose bounds the ray meets. A lone primitive is tested
    // right here and then refused, so its hit is already in hits although the answer is false.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!IsOurs(object))
            return false;
        if (query.skipBody != nullptr && MovingBodyOf(object) == query.skipBody)
            return false;
        // A body is let through without a layer test, since its children may lie on different
        // layers; addSingleResult tests the child that was hit.
        if (object->getUserIndex() == ColliderObject) {
            const auto* collider = static_cast<const Collider*>(object->getUserPointer());
            return Passes(*collider) && !TestExactly(*collider, object);
        }
        return true;
    }

    // Bullet takes the returned value as the new limit of the ray. Returning m_closestHitFraction
    // unchanged therefore discards a hit without shortening the search.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const bool isBody = object->getUserIndex() == BodyObject;
        // For a body the index is read as the child number in its compound, for a lone collider as
        // a mesh triangle. Only the latter is passed on in the record as triangleIndex.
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
        // The small margin keeps hits at nearly the same distance: after one at 0.5, others up to
        // 0.5001 are still reported. Without closestOnly the limit is not lowered and the search
        // runs the full length. Hits are not sorted, and even closestOnly may leave several.
        if (query.closestOnly)
            m_closestHitFraction = std::min(m_closestHitFraction, hit.fraction + 1e-4f);
        return m_closestHitFraction;
    }

    // Filled from const needsCollision too, for the shapes tested exactly there.
    mutable std::vector<RayHitRecord> hits;

    btVector3 from{0, 0, 0};
    btVector3 to{0, 0, 0};

private:
    // A lone box, sphere or capsule is tested exactly, and Bullet's own test skipped: Bullet's
    // convex cast misses large shapes (a ground slab of a few hundred metres) for rays that start
    // close to them, which drops a car's wheels through the ground. False for other shapes.
    bool TestExactly(const Collider& collider, const btCollisionObject* object) const {
        // known tells a miss from a shape that ExactRay does not handle. A known miss still
        // returns true, so that Bullet's own test is skipped for it as well.
        btScalar fraction;
        btVector3 normal;
        bool known;
        const bool met = ExactRay(*object->getCollisionShape(), object->getWorldTransform(), from, to,
                                  fraction, normal, known);
        if (!known)
            return false;
        if (met) {
            RayHitRecord hit;
            hit.fraction = fraction;
            hit.normal = normal;
            hit.collider = const_cast<Collider*>(&collider);
            hit.object = object;
            hit.triangleIndex = -1;
            hits.push_back(hit);
        }
        return true;
    }

    // Replaces Bullet's approximate hit on a primitive shape with the exact one; false on a miss.
    bool Refine(const btCollisionObject* object, int child, RayHitRecord& hit) const {
        // With child at -1 the object's own shape is tested. For a compound, the child's pose is
        // put on top of the object's, as the ray is in world space.
        const btCollisionShape* shape = object->getCollisionShape();
        btTransform shapeWorld = object->getWorldTransform();
        if (child >= 0 && shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            // There is no such child to test, so Bullet's hit stands as it is.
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
        // A shape ExactRay knows but finds missed drops Bullet's hit; an unknown shape keeps it.
        return !known;
    }

    bool Passes(const Collider& collider) const {
        const int layer = LayerOf(collider);
        if ((query.layerMask & LayerMask::MaskOf(layer)) == 0)
            return false;
        // A negative matrixLayer turns the layer table off for the query, leaving just the mask.
        if (query.matrixLayer >= 0 && !world.LayersTouch(query.matrixLayer, layer))
            return false;
        if (collider.isTrigger && !query.hitTriggers)
            return false;
        // The ray's origin is taken into the collider's local space, so the test also holds for
        // moved, turned and scaled colliders. Being the costliest check, it comes last.
        if (query.skipInside && collider.transform() != nullptr &&
            WorldAccess::ContainsLocalPoint(collider, collider.transform()->InverseTransformPoint(origin)))
            return false;
        return true;
    }

    const WorldImpl& world;
    const RayQuery& query;
    Vector3 origin;
};

} // namespace

// Turns a Bullet object and a child number into a collider. It relies on children having the same
// order as the compound's shapes, which ApplyBodySettings ensures by adding them from that list.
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
    // An index that names no child falls back to the first collider: with three children, both -1
    // and 7 give children[0].
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= children.size())
        return children.front();
    return children[static_cast<size_t>(childIndex)];
}

// For a collider's own object this is the body it follows, which PlaceCollider sets only for
// triggers. A static collider gives null.
Rigidbody* MovingBodyOf(const btCollisionObject* object) {
    if (object == nullptr || object->getUserPointer() == nullptr)
        return nullptr;
    if (object->getUserIndex() == BodyObject)
        return static_cast<Rigidbody*>(object->getUserPointer());
    if (object->getUserIndex() == ColliderObject)
        return WorldAccess::State(*static_cast<const Collider*>(object->getUserPointer())).objectFollows;
    return nullptr;
}

// Gives the pose of one transform in the frame of another, climbing the parents until it meets
// that one or the root. Bullet poses carry no scale, so scale goes into the position alone: a
// child at local (1, 0, 0) under a body scaled by 2 ends at (2, 0, 0).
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
    // The product of several rotations drifts from unit length through rounding, and a btTransform
    // needs a unit quaternion.
    rotation.normalize();
    return btTransform(rotation, position);
}

// Decides which objects may form a pair at all, leaving layers to NearCallback. Two objects of one
// body are refused, so a trigger does not report the body that carries it.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!IsOurs(a) || !IsOurs(b))
        return false;
    const Rigidbody* bodyA = MovingBodyOf(a);
    const Rigidbody* bodyB = MovingBodyOf(b);
    if (bodyA != nullptr && bodyA == bodyB)
        return false;
    // A trigger needs a body on at least one side, kinematic or not. Two triggers on static
    // objects would never change towards each other by simulation and are left out.
    if (IsTriggerObject(a) || IsTriggerObject(b))
        return bodyA != nullptr || bodyB != nullptr;
    // Solid objects need at least one dynamic body. A kinematic body against static ground gives
    // false on both sides and forms no pair.
    const bool dynamicA = a->getUserIndex() == BodyObject && !a->isStaticOrKinematicObject();
    const bool dynamicB = b->getUserIndex() == BodyObject && !b->isStaticOrKinematicObject();
    return dynamicA || dynamicB;
}

WorldImpl::WorldImpl() {
    world.setGravity(gravity);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&NearCallback);
    // Bullet refreshes the bounds of active objects only: a static collider's are refreshed when
    // its pose is synced (SyncPoses), so the many track triggers cost nothing on the steps between.
    world.setForceUpdateAllAabbs(false);
    gContactAddedCallback = &CombineMaterials;
}

// The components may outlive the world, so their states are put back to unregistered and a later
// Unregister returns at once. Objects are taken out while the Bullet world still exists, and links
// to bodies, children and wheels are cleared.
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
    // The callback is global to Bullet, so it is cleared only if it is still the one set here.
    if (gContactAddedCallback == &CombineMaterials)
        gContactAddedCallback = nullptr;
}

// Layers outside the valid range touch everything. Otherwise bit b in row a forbids the pair: with
// bit 5 set in ignore[3], LayersTouch(3, 5) is false. Only row a is read, so the order of the
// arguments is immaterial just as long as the table is symmetric.
bool WorldImpl::LayersTouch(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b))
        return true;
    return (ignore[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) == 0;
}

namespace {

// A lone collider gives one bit and a body the union of its children's layers. A body without
// children gives 0 and so touches nothing.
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

// One permitted pair of layers is enough for the objects as a whole. With A on layers 0 and 2 and
// B on 5, a set bit 5 in ignore[0] alone still gives true through layer 2.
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

// Can be called when there is no object. Bullet's world keeps a plain pointer, so the object
// leaves the world before it is freed; the collider's shape is kept.
void WorldImpl::RemoveColliderObject(ColliderState& state) {
    if (state.objectInWorld)
        world.removeCollisionObject(state.object.get());
    state.objectInWorld = false;
    state.object.reset();
    state.objectFollows = nullptr;
}

// Called before a child shape is freed, because the compound points at it. The body stays out of
// the Bullet world with an empty shape until shapeDirty makes ApplyBodySettings build and add it
// again.
void WorldImpl::DetachCompound(Rigidbody& rigidbody) {
    RigidbodyState& state = WorldAccess::State(rigidbody);
    if (state.inWorld)
        world.removeRigidBody(state.body.get());
    state.inWorld = false;
    state.body->setCollisionShape(state.emptyShape.get());
    state.compound.reset();
    state.shapeDirty = true;
}

void WorldImpl::PlaceCollider(Collider& collider, bool relink) {
    ColliderState& state = WorldAccess::State(collider);
    // Searching the parents for a body is skipped while the hierarchy is unchanged; the link from
    // the previous sync is used instead.
    Rigidbody* body = relink || !state.hasShape ? FindLiveBody(collider) : state.body;
    const bool solidOnBody = body != nullptr && !collider.isTrigger;

    // The signature gathers what the shape is built from, including scale and whether it sits on a
    // body, so an unchanged collider costs a comparison and no rebuild.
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
        // Set even when the build gave no shape, so a collider without geometry is not built again
        // at each sync, only when its signature changes.
        state.hasShape = true;
        state.shapeChanged = true;
    }
    const bool hasGeometry = state.shape != nullptr;
    const bool asChild = solidOnBody && hasGeometry;

    btTransform bodyLocal = btTransform::getIdentity();
    if (body != nullptr)
        bodyLocal = RelativePose(collider.transform(), body->transform()) * Translation(state.offset);

    // state.body still names the old body here and is replaced only at the end. A collider that
    // moves from body A to body B thus marks A dirty in this block and B in the next one.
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

    // Own objects are for triggers and for solid colliders without a body; solid ones on a body
    // live in its compound. A collider without geometry gets neither.
    const bool ownObject = hasGeometry && !asChild;
    Rigidbody* follows = collider.isTrigger ? body : nullptr;
    // Flags, activation state and shape are given to the object only at creation, so a change in
    // any of them means replacing it.
    if (state.objectInWorld &&
        (!ownObject || state.shapeChanged || state.objectIsTrigger != collider.isTrigger ||
         state.objectFollows != follows))
        RemoveColliderObject(state);
    if (ownObject && !state.objectInWorld) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setCollisionShape(state.shape.get());
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        // A trigger on a body is moved by that body and so is kinematic; the others stay put and
        // are static.
        flags |=
            follows != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (collider.isTrigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        state.object->setCollisionFlags(flags);
        state.object->setUserPointer(&collider);
        state.object->setUserIndex(ColliderObject);
        // A static object sleeps, so Bullet leaves its bounds alone; it still meets every awake body.
        // Objects following a body stay awake with it.
        state.object->forceActivationState(follows != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        state.objectIsTrigger = collider.isTrigger;
        state.objectFollows = follows;
        state.objectPose = ColliderWorldPose(collider, state);
        // Recorded together with the pose, so that SyncPoses passes over this object until its
        // transform reports a change.
        state.objectPoseAt = collider.transform()->WorldPoseChangeCount();
        state.object->setWorldTransform(state.objectPose);
        state.object->setInterpolationWorldTransform(state.objectPose);
        world.addCollisionObject(state.object.get());
        state.objectInWorld = true;
    }
    // Stored last, since the steps above compare the new link and the changed shape with the
    // earlier state.
    state.body = body;
    state.shapeChanged = false;
}

// Works in a fixed order: colliders first, then wheels, then bodies, whose child and wheel lists
// come from the links just made. Without checkShapes it runs only if a component has joined or
// left; a mere change of parents is then picked up by a later call that does check.
void WorldImpl::SyncStructure(bool checkShapes) {
    if (!checkShapes && !structureDirty)
        return;
    const bool relink = structureDirty || linkedAtParentChange != Transform::ParentChangeCount();
    for (Collider* collider : colliders) {
        const ColliderState& state = WorldAccess::State(*collider);
        if (checkShapes || relink || !state.hasShape)
            PlaceCollider(*collider, relink);
    }
    if (relink) {
        for (WheelCollider* wheel : wheels)
            WorldAccess::State(*wheel).body = FindLiveBody(*wheel);
    }

    for (Rigidbody* body : bodies) {
        RigidbodyState& state = WorldAccess::State(*body);
        if (relink || state.shapeDirty) {
            // Filled in the order of registration, so the list differs from the last one only when
            // the children really differ. Its positions are also the child numbers ResolveCollider
            // looks up.
            std::vector<Collider*> children;
            for (Collider* collider : colliders) {
                const ColliderState& c = WorldAccess::State(*collider);
                if (c.body == body && c.placedAsChild)
                    children.push_back(collider);
            }
            if (children != state.children)
                state.shapeDirty = true;
            state.children = std::move(children);
        }
        if (relink) {
            // Must be done before ApplyBodySettings below, which decides from this list whether
            // the body takes world gravity.
            std::vector<WheelCollider*> bodyWheels;
            for (WheelCollider* wheel : wheels) {
                if (WorldAccess::State(*wheel).body == body)
                    bodyWheels.push_back(wheel);
            }
            state.wheels = std::move(bodyWheels);
        }
        // Called for each body on purpose: it returns early when neither shape nor settings have
        // changed.
        ApplyBodySettings(*body, state.shapeDirty);
    }
    structureDirty = false;
    linkedAtParentChange = Transform::ParentChangeCount();
    // Makes the next SyncPoses go through its lists even if no transform has moved.
    posesStale = true;
}

// Brings Bullet's body in line with the component: centre of mass, shape, inertia, flags, pose and
// velocity, in that order. The object's own pose is kept even when the centre of mass shifts, and
// the built values stored at the end let the next call see whether anything changed.
void WorldImpl::ApplyBodySettings(Rigidbody& rigidbody, bool rebuildShape) {
    RigidbodyState& state = WorldAccess::State(rigidbody);
    btRigidBody& body = *state.body;

    // Kept above zero because Bullet takes a mass of 0 to mean an immovable body.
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
            // This is the volume of the bounding box in body axes, not of the shape itself, so a
            // sphere of radius 1 counts as about 8. The lower bound keeps flat shapes from making
            // the total zero, which is divided by later.
            const float volume = std::max(extent.x() * extent.y() * extent.z(), 1e-9f);
            volumes.push_back(volume);
            centres.push_back(c.bodyLocal.getOrigin());
            weighted += c.bodyLocal.getOrigin() * volume;
            totalVolume += volume;
        }
        // With a volume of 1 at x = 0 and one of 3 at x = 4, the centre lies at x = 12 / 4 = 3. A
        // body without shapes has its centre at its origin.
        state.autoCom = totalVolume > 0.0f ? ToVector3(weighted / totalVolume) : Vector3::zero();
    }
    const Vector3 com = state.comFixed ? state.fixedCom : state.autoCom;
    // The centre of mass is often read back from a marker every step; rounding noise is not a change.
    const bool comChanged = !state.built || (com - state.builtCom).sqrMagnitude() > 1e-10f;

    // The centre is compared with the one last built, not last read, so a slow drift is still
    // noticed once it adds up to more than 1e-5 units.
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
    // Read before the body is moved, for carrying the velocity over to the new centre below.
    const btVector3 oldComWorld = body.getCenterOfMassPosition();
    const btVector3 linear = body.getLinearVelocity();
    const btVector3 angular = body.getAngularVelocity();

    // Bullet sorts a body into static or moving when it is added, and its pairs refer to the
    // shape. A new shape or a switch of kinematic therefore needs the body taken out and added
    // again.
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
                // The compound's origin is the centre of mass: a child at (0, 0, 2) with the
                // centre at (0, 0, 0.5) is placed at (0, 0, 1.5).
                compound->addChildShape(Translation(-comBt) * c.bodyLocal, c.shape.get());
            }
            body.setCollisionShape(compound.get());
        } else {
            body.setCollisionShape(state.emptyShape.get());
        }
        // The old compound is freed by this assignment, so the body must have been given its new
        // shape already.
        state.compound = std::move(compound);
    } else if (comChanged && state.compound != nullptr) {
        for (size_t i = 0; i < state.children.size(); ++i) {
            const ColliderState& c = WorldAccess::State(*state.children[i]);
            // The last argument puts off the bounds, which are then worked out once after the loop
            // and not for each child.
            state.compound->updateChildTransform(static_cast<int>(i), Translation(-comBt) * c.bodyLocal,
                                                 false);
        }
        state.compound->recalculateLocalAabb();
    }

    // Inertia about the centre of mass, each shape carrying mass in proportion to its volume.
    btVector3 inertia(0, 0, 0);
    if (!state.children.empty()) {
        // The volumes are missing when the shapes were kept, but a new mass or centre still needs
        // them for the inertia.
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
            // With a mass of 1000 and volumes of 1 and 3, the shapes carry 250 and 750.
            const float share = mass * volumes[i] / totalVolume;
            btVector3 local;
            c.shape->calculateLocalInertia(share, local);
            const btMatrix3x3& basis = c.bodyLocal.getBasis();
            // Turns the shape's inertia from its own axes to the body's. Only the diagonal is used
            // afterwards, as Bullet takes inertia as three values.
            const btMatrix3x3 rotated = basis.scaled(local) * basis.transpose();
            const btVector3 d = c.bodyLocal.getOrigin() - comBt;
            // The added terms are the parallel axis rule: a share of 250 at a distance of (0, 0,
            // 2) adds 1000 about x and y and nothing about z.
            inertia += btVector3(rotated[0][0] + share * (d.y() * d.y() + d.z() * d.z()),
                                 rotated[1][1] + share * (d.x() * d.x() + d.z() * d.z()),
                                 rotated[2][2] + share * (d.x() * d.x() + d.y() * d.y()));
        }
    } else {
        // Without shapes the body turns like a solid cube of side 1, whose inertia is mass * (1 +
        // 1) / 12.
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    }
    // Bullet reads an inertia of 0 as an axis that cannot turn. The floor prevents that for very
    // thin or small shapes; for a mass of 1000 it is 0.001.
    const float floor = mass * 1e-6f;
    inertia =
        btVector3(std::max(inertia.x(), floor), std::max(inertia.y(), floor), std::max(inertia.z(), floor));
    state.inertia = inertia;

    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Zero mass keeps contacts and forces from moving a kinematic body. The computed inertia
        // remains in state.inertia.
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
    // Set before the body is added, because Bullet gives its own gravity to a dynamic body on
    // adding unless this flag is present.
    body.setFlags(worldGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                               : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    body.setCenterOfMassTransform(pose * Translation(comBt));
    if (state.built && !kinematic) {
        const btVector3 newComWorld = body.getCenterOfMassPosition();
        // The new centre is another point of the same turning body, so it gets that point's
        // velocity. Spinning at (0, 2, 0), a centre shifted by (1, 0, 0) gains (0, 0, -2). Without
        // this a change of centre would alter the motion.
        body.setLinearVelocity(linear + angular.cross(newComWorld - oldComWorld));
        body.setAngularVelocity(angular);
    }
    if (kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }

    // An unregistered body is still built in full but stays out of the Bullet world.
    if (state.registered && !state.inWorld) {
        world.addRigidBody(&body);
        state.inWorld = true;
    }
    // Writing zero matters too: it clears the gravity left from before wheels were attached or
    // useGravity was turned off.
    if (!kinematic)
        body.setGravity(worldGravity ? gravity : btVector3(0, 0, 0));
    // The world-space inertia depends on both mass and rotation, so it is renewed after both are
    // set.
    body.updateInertiaTensor();
    body.forceActivationState(DISABLE_DEACTIVATION);

    if (!state.children.empty()) {
        btVector3 low, high;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        // Continuous collision starts once a step moves the body by more than half its thinnest
        // side. A thinnest side of 0.4 gives a threshold of 0.2 and a swept sphere of radius 0.08,
        // small enough to lie within the shape's bounds.
        const float smallest = std::max(std::min({extent.x(), extent.y(), extent.z()}), 1e-3f);
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.2f);
    } else {
        // A threshold of 0 turns continuous collision off, as there is no shape to sweep.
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
    // SyncPoses and Refresh place the body with this value, so it must match the centre the
    // compound was built around.
    state.com = com;
    state.shapeDirty = false;
    state.sprungKey.clear();
}

// Carries transform changes to Bullet. One global counter lets the whole pass be skipped when
// nothing has moved since the last one and no structure sync has run.
void WorldImpl::SyncPoses() {
    if (!posesStale && posesReadAtPoseChange == Transform::PoseChangeCount())
        return;
    posesStale = false;
    posesReadAtPoseChange = Transform::PoseChangeCount();
    for (Rigidbody* rigidbody : bodies) {
        RigidbodyState& state = WorldAccess::State(*rigidbody);
        if (!state.built)
            continue;
        const Transform* t = rigidbody->transform();
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        // Moves only bodies whose transform differs from the last synced pose, so the rest keep
        // the exact pose held by Bullet.
        if (state.poseKnown && SameBits(position, state.syncedPosition) &&
            SameBits(rotation, state.syncedRotation))
            continue;
        state.body->setCenterOfMassTransform(SafeTransform(position, rotation) *
                                             Translation(SafeBt(state.com)));
        // Bounds are refreshed at once, so that a ray cast before the next step finds the body at
        // its new place.
        if (state.inWorld)
            world.updateSingleAabb(state.body.get());
        state.syncedPosition = position;
        state.syncedRotation = rotation;
        state.poseKnown = true;
    }
    for (Collider* collider : colliders) {
        ColliderState& state = WorldAccess::State(*collider);
        // Solid children of a body have no object of their own and are passed over; they move with
        // the compound.
        if (!state.objectInWorld)
            continue;
        // Most colliders are track pieces that never move: their transform says so at once.
        const std::uint64_t changes = collider->transform()->WorldPoseChangeCount();
        if (changes == state.objectPoseAt)
            continue;
        state.objectPoseAt = changes;
        const btTransform pose = ColliderWorldPose(*collider, state);
        // A change count can rise while the pose ends up the same, and then the refresh of the
        // bounds is saved.
        if (SameBits(pose, state.objectPose))
            continue;
        state.object->setWorldTransform(pose);
        state.object->setInterpolationWorldTransform(pose);
        world.updateSingleAabb(state.object.get());
        state.objectPose = pose;
    }
}

// Gives a length that takes a ray in any direction past the bounds of the broadphase, up to a cap
// of 1e7. It measures to the farthest corner: for bounds of -10 to 20 on each axis and an origin
// at 0, that is 34.64, plus 1 for margin. A result that is not finite gives the cap.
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
    // The collector keeps references to the query and this world, so it must not outlive this
    // call. Its from and to have to be set before rayTest, as the exact tests run inside it.
    RayCollector collector(*this, query, origin);
    collector.from = from;
    collector.to = to;
    world.rayTest(from, to, collector);
    // Moved explicitly, since returning a member of a local object would copy the vector. Callers
    // get the hits in the order found, not by distance.
    return std::move(collector.hits);
}

// Merges the contact points of all manifolds into one record for each pair of colliders. Entries
// already in the map are added to, not cleared.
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
            // Triggers must really overlap, while solid contacts count up to a gap of
            // ContactDistance.
            if (point.getDistance() > (trigger ? 0.0f : ContactDistance))
                continue;
            Collider* collider0 = ResolveCollider(object0, point.m_index0);
            Collider* collider1 = ResolveCollider(object1, point.m_index1);
            if (collider0 == nullptr || collider1 == nullptr || collider0 == collider1)
                continue;
            const std::uint64_t id0 = WorldAccess::State(*collider0).id;
            const std::uint64_t id1 = WorldAccess::State(*collider1).id;
            const bool zeroFirst = id0 < id1;
            // The smaller id goes first, so colliders 7 and 3 share the key (3, 7) whichever way
            // Bullet lists them. The normal is turned to match: if it is (0, 1, 0) and collider1
            // has the smaller id, (0, -1, 0) is stored.
            const PairKey key{zeroFirst ? id0 : id1, zeroFirst ? id1 : id0};
            PairRecord& record = into[key];
            // Only a newly created record has no first collider, so the references and the trigger
            // mark are filled in once.
            if (!record.first) {
                record.first = WeakRef<Collider>(zeroFirst ? collider0 : collider1);
                record.second = WeakRef<Collider>(zeroFirst ? collider1 : collider0);
                record.trigger = trigger;
            }
            // For a trigger the existence of the record is the whole result; it gets no points and
            // no impulse.
            if (trigger)
                continue;
            // Bullet's normal points from body 1 into body 0.
            const btVector3 intoFirst = zeroFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            ContactPoint contact;
            // Bullet gives one point on each surface, and the middle between them is stored.
            contact.point = ToVector3((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = ToVector3(intoFirst);
            contact.separation = point.getDistance();
            contact.thisColliderRef = record.first;
            contact.otherColliderRef = record.second;
            record.contacts.push_back(contact);
            // Summed as a vector over the points, in the direction that pushes the first collider.
            record.impulse += ToVector3(intoFirst * point.getAppliedImpulse());
        }
    }
}

} // namespace engine::physics_detail
