#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The physics sources' shared view of the components' Bullet side. Nothing outside engine/physics
// includes this header.

namespace engine::physics_detail {

// What a btCollisionObject's user index says its user pointer is.
inline constexpr int BodyObject = 1;
inline constexpr int ColliderObject = 2;

// The numbers a collider's shape is made from.
struct ShapeSignature {
    int kind = 0;
    std::array<float, 8> values{};
    std::uint64_t revision = 0;
    Vector3 scale;
    bool onBody = false;

    bool operator==(const ShapeSignature& o) const {
        return kind == o.kind && values == o.values && revision == o.revision && scale.x == o.scale.x &&
               scale.y == o.scale.y && scale.z == o.scale.z && onBody == o.onBody;
    }
};

// A collider's Bullet shape, as BuildShape makes it. offset places the shape in the collider's frame
// (its centre, scale applied); mesh data backs a triangle mesh for as long as the shape lives.
struct ShapeBuild {
    Vector3 lossyScale = Vector3::one();
    bool onBody = false;
    std::unique_ptr<btCollisionShape> shape;
    btVector3 offset{0, 0, 0};
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> vertexData;
    std::vector<int> indexData;
};

struct ColliderState {
    std::uint64_t id = 0;
    bool registered = false;

    ShapeSignature signature;
    bool hasShape = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> vertexData;
    std::vector<int> indexData;
    btVector3 offset{0, 0, 0};
    bool shapeChanged = false;

    // The body it moves with, solid (a child of the body's compound) or as a trigger that follows it.
    Rigidbody* body = nullptr;
    bool placedAsChild = false;
    // Shape pose in the body object's frame, in world units (centre offset included).
    btTransform bodyLocal = btTransform::getIdentity();

    // Static colliders and triggers have a Bullet object of their own.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    bool objectIsTrigger = false;
    Rigidbody* objectFollows = nullptr;
    btTransform objectPose = btTransform::getIdentity();
    // The collider transform's world-pose change count when objectPose was worked out.
    std::uint64_t objectPoseAt = 0;
};

struct RigidbodyState {
    RigidbodyState();
    ~RigidbodyState();

    std::uint64_t id = 0;
    bool registered = false;
    bool inWorld = false;

    std::unique_ptr<btEmptyShape> emptyShape;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;

    std::vector<Collider*> children;
    std::vector<WheelCollider*> wheels;
    bool shapeDirty = true;

    // What the Bullet body was last built from.
    bool built = false;
    float builtMass = 0.0f;
    bool builtKinematic = false;
    bool builtOwnGravity = false;
    bool builtUseGravity = true;
    RigidbodyConstraints builtConstraints = RigidbodyConstraints::None;
    Vector3 builtCom;

    bool comFixed = false;
    Vector3 fixedCom;
    Vector3 autoCom;
    Vector3 com;
    btVector3 inertia{1, 1, 1};

    // The Transform pose the body last agreed with; a different one is a teleport.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    bool poseKnown = false;

    bool hasMoveTarget = false;
    Vector3 movePosition;
    Quaternion moveRotation;

    btVector3 preStepVelocity{0, 0, 0};

    // Weight shares of the wheels, and what they were worked out from.
    std::vector<float> sprungKey;
    // Wheel sub-steps run so far; its parity sets the order the wheels go in.
    std::uint64_t wheelPasses = 0;
};

struct WheelState {
    std::uint64_t id = 0;
    bool registered = false;
    Rigidbody* body = nullptr;

    bool substepsConfigured = false;
    float speedThreshold = 5.0f;
    int stepsBelow = 5;
    int stepsAbove = 5;

    // Geometry of the current step.
    btVector3 top{0, 0, 0};
    btVector3 up{0, 1, 0};
    btVector3 steeredForward{0, 0, 1};
    float travel = 0.0f;
    float wheelRadius = 0.5f;
    btVector3 bodyLocalTop{0, 0, 0};

    bool grounded = false;
    float compression = 0.0f;
    // How fast the spring was compressing when the step began.
    float compressionSpeed = 0.0f;
    btVector3 hitPoint{0, 0, 0};
    btVector3 hitNormal{0, 1, 0};
    WeakRef<Collider> hitCollider;
    btRigidBody* groundBody = nullptr;

    float omega = 0.0f;
    float spinDegrees = 0.0f;
    float suspensionForce = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    btVector3 forwardDir{0, 0, 1};
    btVector3 sidewaysDir{1, 0, 0};
    float sprungMass = 0.0f;
};

// The world's door into the components' private state.
class WorldAccess {
public:
    static ColliderState& State(const Collider& collider) { return *collider.state; }
    static RigidbodyState& State(const Rigidbody& body) { return *body.state; }
    static WheelState& State(const WheelCollider& wheel) { return *wheel.state; }
    static WorldImpl& Impl(PhysicsWorld& world) { return *world.impl; }

    static void DescribeShape(const Collider& collider, ShapeSignature& signature) {
        collider.DescribeShape(signature);
    }
    static void BuildShape(const Collider& collider, ShapeBuild& build) { collider.BuildShape(build); }
    static bool ContainsLocalPoint(const Collider& collider, Vector3 localPoint) {
        return collider.ContainsLocalPoint(localPoint);
    }

    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void Register(Rigidbody& body);
    static void Unregister(Rigidbody& body);
    static void Register(WheelCollider& wheel);
    static void Unregister(WheelCollider& wheel);

    // Makes the world's picture of this body current (structure, mass, centre of mass) before a call
    // that depends on it.
    static void Refresh(const Rigidbody& body);
    // Resolves attachments so attachedRigidbody answers for a component added this frame.
    static void RefreshStructure();
};

// The collider a Bullet object and a child index name, or nullptr.
Collider* ResolveCollider(const btCollisionObject* object, int childIndex);
// The body a Bullet object moves with (the body itself, or the one a trigger follows), or nullptr.
Rigidbody* MovingBodyOf(const btCollisionObject* object);

} // namespace engine::physics_detail
