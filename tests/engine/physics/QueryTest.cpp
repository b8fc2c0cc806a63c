/*
 * Checks what raycasts find: exact distances and normals, filtering by layer and trigger mode,
 * colliders moved through their parents, and rays that start inside a body. Most cases place unit
 * boxes along the z axis and shoot from near the origin, so expected distances follow from the box
 * centres. Queries are made mostly without a step in between, which means they must work from the
 * current transforms. The last test also drives the wheels' ground contact over a mesh.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <limits>

using namespace engine;

namespace {

GameObject* StaticBox(const char* name, Vector3 position, int layer = 0, bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->layer = layer;
    // The collider keeps its default size, which the tests rely on being one unit: a box at z 10
    // is hit at 9.5.
    object->AddComponent<BoxCollider>()->isTrigger = trigger;
    return object;
}

} // namespace

TEST_F(PhysicsTest, RaycastFindsTheNearestSurfaceExactly) {
    // The farther box is created first, so returning whichever was added first would fail.
    StaticBox("Far", {0.0f, 0.0f, 20.0f});
    StaticBox("Near", {0.0f, 0.0f, 10.0f});
    RaycastHit hit;
    // The direction has length 2, yet the distance must come out in world units, so 9.5 and not
    // 4.75.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, hit));
    EXPECT_EQ(hit.collider()->gameObject()->name, "Near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), GameObject::Find("Near")->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    // The surface is at 9.5, just out of reach for a ray of 9.4.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 9.4f));
    // A zero direction, a zero range and a range that is not a number must each count as a miss.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::forward(), 0.0f));
    EXPECT_FALSE(
        Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::forward(), std::numeric_limits<float>::quiet_NaN()));

    const std::vector<RaycastHit> all = Physics::RaycastAll({0.0f, 0.0f, 0.0f}, Vector3::forward());
    // Hits are expected nearest first, again the reverse of the order of creation.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider()->gameObject()->name, "Near");
    EXPECT_EQ(all[1].collider()->gameObject()->name, "Far");
    EXPECT_NEAR(all[1].distance, 19.5f, 1e-4f);

    // A round shape is met exactly too.
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    // The centre is 5 up and the radius 1.5, so the lowest point is met at 3.5.
    ball->AddComponent<SphereCollider>()->radius = 1.5f;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::up(), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
}

TEST_F(PhysicsTest, AStaticColliderIsFoundWhereItsParentsMovedIt) {
    GameObject* gantry = GameObject::Create("Gantry");
    GameObject* arm = GameObject::Create("Arm", gantry->transform());
    GameObject* sign = StaticBox("Sign", {0.0f, 0.0f, 10.0f});
    // Passing true keeps the sign's place in the world while it gets its new parent.
    sign->transform()->SetParent(arm->transform(), true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

    // Moves the grandparent with no step in between. The sign goes to z 15 and its near face to
    // 14.5.
    gantry->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
    arm->transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    // The sign now spans y 2.5 to 3.5, so a ray at height 0 passes below it and one at height 3
    // still hits.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_TRUE(Physics::Raycast({0.0f, 3.0f, 0.0f}, Vector3::forward(), hit));
    // A move that does not reach the sign leaves it where it was.
    GameObject::Create("Lamp", gantry->transform())->transform()->SetLocalPosition({0.0f, 0.0f, -4.0f});
    ASSERT_TRUE(Physics::Raycast({0.0f, 3.0f, 0.0f}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
}

TEST_F(PhysicsTest, RaycastHonoursLayerMaskAndTriggerMode) {
    LayerMask::SetLayerName(12, "CheckPoint");
    const int checkpoint = LayerMask::NameToLayer("CheckPoint");
    // The trigger stands in front of the solid wall, so the name that comes back tells whether the
    // trigger was skipped.
    StaticBox("Gate", {0.0f, 0.0f, 5.0f}, checkpoint, true);
    StaticBox("Wall", {0.0f, 0.0f, 10.0f});
    const Vector3 origin = Vector3::zero();

    struct Case {
        int mask;
        QueryTriggerInteraction mode;
        bool globalHitsTriggers;
        const char* expected;
    };
    const int all = Physics::AllLayers;
    const int onlyCheckpoint = LayerMask::GetMask({"CheckPoint"});
    // UseGlobal follows the global switch. The Ignore row with the switch on and the Collide row
    // with it off show that an explicit mode overrides it.
    const Case cases[] = {
        {all, QueryTriggerInteraction::UseGlobal, true, "Gate"},
        {all, QueryTriggerInteraction::UseGlobal, false, "Wall"},
        {all, QueryTriggerInteraction::Ignore, true, "Wall"},
        {all, QueryTriggerInteraction::Collide, false, "Gate"},
        {onlyCheckpoint, QueryTriggerInteraction::Collide, true, "Gate"},
        {onlyCheckpoint, QueryTriggerInteraction::Ignore, true, nullptr},
        {~onlyCheckpoint, QueryTriggerInteraction::Collide, true, "Wall"},
        // A misspelt layer name makes an empty mask, never a stray bit.
        {LayerMask::GetMask({"Checkpoint"}), QueryTriggerInteraction::Collide, true, nullptr},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, Vector3::forward(), hit, Mathf::Infinity, c.mask, c.mode);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found) << "mask " << c.mask;
        } else {
            ASSERT_TRUE(found) << "mask " << c.mask;
            EXPECT_EQ(hit.collider()->gameObject()->name, c.expected) << "mask " << c.mask;
        }
    }
    // Unknown names add no bits and upper and lower case matter, so "CheckPoint" alone counts and
    // gives bit 12, which is 4096.
    EXPECT_EQ(LayerMask::GetMask({"Checkpoint", "CheckPoint", ""}), 1 << 12);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    // Shifting by a negative amount is undefined in C++, so -1 has to be caught before the shift.
    EXPECT_EQ(LayerMask::MaskOf(-1), 0);
    // Layers are bits of a 32 bit mask, so 31 is the highest that can be named.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Overflow"));
}

TEST_F(PhysicsTest, RaysStartingInsideABodySkipItAndSeeItsChildColliders) {
    LayerMask::SetLayerName(13, "Body");
    LayerMask::SetLayerName(14, "Bumper");
    Rigidbody* car = Box({0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 4.0f});
    car->useGravity = false;
    car->gameObject()->layer = LayerMask::NameToLayer("Body");
    GameObject* bumper = GameObject::Create("Bumper", car->transform());
    bumper->layer = LayerMask::NameToLayer("Bumper");
    bumper->transform()->SetLocalPosition({0.0f, 0.0f, -6.0f});
    auto* capsule = bumper->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x, across the car, so a ray along z meets its round side
    // at the radius.
    capsule->direction = 0;
    capsule->radius = 0.5f;
    capsule->height = 3.0f;
    StaticBox("Obstacle", {0.0f, 0.0f, 8.0f});

    RaycastHit hit;
    // From inside the car's own box, the ray goes out and finds the obstacle.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 1.0f}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->gameObject()->name, "Obstacle");
    // Backward it meets the bumper, part of the same body, found by its own layer.
    ASSERT_TRUE(
        Physics::Raycast({0.0f, 0.0f, 1.0f}, Vector3::back(), hit, 100.0f, LayerMask::GetMask({"Bumper"})));
    EXPECT_EQ(hit.collider(), capsule);
    EXPECT_EQ(hit.rigidbody(), car);
    // The hit's transform is that of the body, not of the bumper; collider() tells which part was
    // struck.
    EXPECT_EQ(hit.transform(), car->transform());
    // From z 1 to the bumper's near side at -6 + 0.5 = -5.5 makes 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
    // The ray starts inside the one collider on this layer, and leaving a box from within is no
    // hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 1.0f}, Vector3::back(), 100.0f, LayerMask::GetMask({"Body"})));

    // Queries see where bodies are now, without waiting for a step.
    car->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    // Before the move this ray would have met the bumper's far side at z -6.5 after 3.5.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -10.0f}, Vector3::forward(), 7.0f));
}

TEST_F(PhysicsTest, MeshGroundIsHitFromItsFrontFaceAndCarriesACar) {
    GameObject* road = GameObject::Create("Road");
    auto* mesh = road->AddComponent<MeshCollider>();
    // Two triangles, clockwise seen from above.
    ASSERT_TRUE(mesh->SetMesh(
        {{-50.0f, 0.0f, -50.0f}, {-50.0f, 0.0f, 50.0f}, {50.0f, 0.0f, 50.0f}, {50.0f, 0.0f, -50.0f}},
        {0, 1, 2, 0, 2, 3}));
    // The first call names vertices that do not exist, the second has an index count that is not a
    // multiple of three. Both must be refused and leave the earlier six indices in place.
    EXPECT_FALSE(mesh->SetMesh({{0.0f, 0.0f, 0.0f}}, {0, 1, 2}));
    EXPECT_FALSE(mesh->SetMesh({{0.0f, 0.0f, 0.0f}}, {0, 0}));
    EXPECT_EQ(mesh->triangles().size(), 6u);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10.0f, 3.0f, 10.0f}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    // The point (10, 10) lies on the diagonal that both triangles share, so the tie has to go to
    // the lower index.
    EXPECT_EQ(hit.triangleIndex, 0);
    // From below the ray meets the back of the triangles, which does not count as a hit.
    EXPECT_FALSE(Physics::Raycast({10.0f, -3.0f, 10.0f}, Vector3::up(), 10.0f));

    Rig rig = MakeRig({0.0f, RestHeight + 0.1f, 0.0f});
    Steps(100);
    // Dropped from 0.1 above, the car must settle to within a millimetre of the height worked out
    // in the fixture.
    EXPECT_NEAR(rig.car->transform()->position().y, RestHeight, 1e-3f);
    WheelHit wheelHit;
    ASSERT_TRUE(rig.wheels[0]->GetGroundHit(wheelHit));
    EXPECT_EQ(wheelHit.collider(), mesh);
}
