#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsInternals.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The Bullet world behind PhysicsWorld, shared by the physics sources only.

namespace engine::physics_detail {

struct WorldImpl;

// Bullet's dispatcher, knowing the world it works for, so the pair callback can read the layer matrix.
class WorldDispatcher : public btCollisionDispatcher {
public:
    WorldDispatcher(btCollisionConfiguration* configuration, WorldImpl& owner)
        : btCollisionDispatcher(configuration), owner(owner) {}
    WorldImpl& owner;
};

// Which pairs Bullet should look at: never two shapes of one body, triggers only with a body on one
// side, solids only with a dynamic body on one side. Layers are checked later, at every step.
struct PairFilter : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// A contact or overlap between two colliders, keyed by their ids, lower first.
struct PairKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct PairRecord {
    WeakRef<Collider> first;
    WeakRef<Collider> second;
    bool trigger = false;
    // Seen from the first collider: normals point into it.
    std::vector<ContactPoint> contacts;
    Vector3 impulse;
};

// A ray as the world casts it for queries and wheels.
struct RayQuery {
    int layerMask = ~0;
    bool hitTriggers = true;
    // A wheel's own body: neither it nor triggers following it are ground.
    const Rigidbody* skipBody = nullptr;
    // A wheel's layer, filtered through the layer matrix; -1 for none.
    int matrixLayer = -1;
    // Colliders the ray starts inside are not hit (queries).
    bool skipInside = false;
    bool closestOnly = true;
};

struct RayHitRecord {
    float fraction = 1.0f;
    btVector3 normal{0, 1, 0};
    Collider* collider = nullptr;
    const btCollisionObject* object = nullptr;
    int triangleIndex = -1;
};

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();

    btDefaultCollisionConfiguration configuration;
    WorldDispatcher dispatcher{&configuration, *this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    // Bit b of ignore[a] set: layers a and b never touch.
    std::array<std::uint32_t, 32> ignore{};
    btVector3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<WheelCollider*> wheels;
    std::uint64_t nextId = 1;
    bool structureDirty = true;
    // When queries last re-read every collider's shape settings; queries in the same step reuse
    // that, so a burst of rays (the AI's obstacle rays) costs one full check, not one each.
    int shapesCheckedFrame = -1;
    double shapesCheckedFixedTime = -1.0;
    // Which body each collider and wheel belongs to is looked up again only when something was
    // added, removed or re-parented; poses are re-read only when some transform moved.
    std::uint64_t linkedAtParentChange = ~std::uint64_t{0};
    std::uint64_t posesReadAtPoseChange = ~std::uint64_t{0};
    bool posesStale = true;

    std::map<PairKey, PairRecord> pairs;

    bool LayersTouch(int a, int b) const;
    bool ObjectsTouchByLayer(const btCollisionObject* a, const btCollisionObject* b) const;

    void SyncStructure(bool checkShapes);
    void SyncPoses();
    // relink: look the collider's body up again rather than keep the one it had.
    void PlaceCollider(Collider& collider, bool relink);
    void ApplyBodySettings(Rigidbody& body, bool rebuildShape);
    void RemoveColliderObject(ColliderState& state);
    // Takes the body out of Bullet and drops its compound, before one of the compound's shapes goes.
    void DetachCompound(Rigidbody& body);

    // Every hit along from..to that passes the query, in no particular order.
    std::vector<RayHitRecord> CastRay(const btVector3& from, const btVector3& to, const RayQuery& query,
                                      Vector3 origin);
    // A ray length that reaches past every object from origin.
    float ReachFrom(const btVector3& origin) const;

    void GatherContacts(std::map<PairKey, PairRecord>& into) const;
};

// Wheels, worked by the vehicle sources.
void UpdateSprungMasses(Rigidbody& body);
void PrepareWheel(WheelCollider& wheel, Rigidbody& body, WorldImpl& world);
// What the step's own forces and gravity add to a vehicle body's velocities before each sub-step.
struct VehicleStepPushes {
    btVector3 velocity{0, 0, 0};
    btVector3 gravity{0, 0, 0};
    btVector3 spin{0, 0, 0};
};
// The sub-steps of every wheel of a body. gravity: the pull the springs' preload balances, in m/s²
// (0 for a body without gravity); passes counts the sub-steps, whose parity decides which way round
// the wheels take their turns.
void SimulateVehicle(const std::vector<WheelCollider*>& wheels, Rigidbody& body, int substeps, float h,
                     float gravity, const VehicleStepPushes& pushes, std::uint64_t& passes);
void SpinFreely(WheelCollider& wheel, float h);
int VehicleSubsteps(const Rigidbody& body);

// The pose of transform `from` in the frame of its ancestor `to` (world units, the ancestor's own
// scale applied), worked out from local poses only so it does not shake as the ancestor moves.
btTransform RelativePose(const Transform* from, const Transform* to);

// Helpers the physics sources share.

inline bool SameBits(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool SameBits(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline bool SameBits(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

inline btTransform Translation(const btVector3& offset) {
    return btTransform(btQuaternion::getIdentity(), offset);
}

inline bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

inline int LayerOf(const Component& component) {
    const GameObject* object = component.gameObject();
    return object != nullptr ? object->layer : 0;
}

// The nearest live body on the component's object or up its parents.
inline Rigidbody* FindLiveBody(const Component& component) {
    for (const Transform* at = component.transform(); at != nullptr; at = at->parent()) {
        if (Rigidbody* body = at->gameObject()->GetComponent<Rigidbody>()) {
            if (WorldAccess::State(*body).registered)
                return body;
        }
    }
    return nullptr;
}

inline btTransform ColliderWorldPose(const Collider& collider, const ColliderState& state) {
    const Transform* t = collider.transform();
    return SafeTransform(t->position(), t->rotation()) * Translation(state.offset);
}

} // namespace engine::physics_detail
