/*
 * Checks transform arithmetic and hierarchy rules against poses worked out by hand. MakeParent
 * supplies a parent that is moved, turned and evenly scaled at once, so a wrong order of scale,
 * rotation and translation shows in the numbers. Two tests concentrate on world poses kept between
 * reads and on the counter that tells a reader when they may have changed; the rest cover
 * reparenting, conversions between spaces, movement helpers and sibling order. A turn of 90
 * degrees about y takes +z to +x and +x to -z, which the worked values below rely on.
 */
#include "CoreTestSupport.h"

#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"

#include <cstdint>
#include <utility>

using namespace engine;
using coretest::CoreTest;

namespace {

// The tolerance is absolute, 0.0001 per component, because float trigonometry can leave a tiny
// remainder where the exact result is zero.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Measures the angle between the two, because a quaternion and its negation stand for the same
// rotation and would fail a comparison by component.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(Quaternion::Angle(actual, expected), 0.0f, 1e-2f);
}

// A parent at (10, 0, 0), turned 90 degrees about y (its forward is world right), scaled by 2.
Transform* MakeParent() {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent->SetLocalScale({2.0f, 2.0f, 2.0f});
    return parent;
}

} // namespace

using TransformHierarchy = CoreTest;

TEST_F(TransformHierarchy, WorldPoseComposesThroughTheParent) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({0.0f, 1.0f, 1.0f});
    child->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));

    // Scale, then turn, then move: (0, 1, 1) becomes (0, 2, 2), then (2, 2, 0), then (12, 2, 0).
    // The two yaws of 90 degrees add up to 180, so forward points back.
    ExpectNear(child->position(), {12.0f, 2.0f, 0.0f});
    ExpectSameRotation(child->rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    ExpectNear(child->forward(), Vector3::back());
    ExpectNear(child->lossyScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), child->position());

    // The inverse route: the world offset (0, 0, -4) turns back to (4, 0, 0), and dividing by the
    // scale of 2 gives (2, 0, 0).
    child->SetPosition({10.0f, 0.0f, -4.0f});
    ExpectNear(child->localPosition(), {2.0f, 0.0f, 0.0f});
}

// World poses are kept between changes: whatever moves above a transform must show in it at once.
TEST_F(TransformHierarchy, KeptWorldPosesFollowEveryChangeAbove) {
    Transform* grandparent = GameObject::Create("Grandparent")->transform();
    Transform* parent = GameObject::Create("Parent", grandparent)->transform();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({0.0f, 0.0f, 1.0f});
    // The reads between changes matter: each one lets a world pose be kept, which the next change
    // above then has to invalidate. Without them a stale pose could go unnoticed.
    ExpectNear(child->position(), {0.0f, 0.0f, 1.0f});

    grandparent->SetLocalPosition({5.0f, 0.0f, 0.0f});
    ExpectNear(child->position(), {5.0f, 0.0f, 1.0f});
    grandparent->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The turn swings the child's offset from (0, 0, 1) to (1, 0, 0), so x is 5 + 1. The scale of
    // 3 set below stretches that offset, giving 5 + 3.
    ExpectNear(child->position(), {6.0f, 0.0f, 0.0f});
    ExpectNear(child->forward(), Vector3::right());
    parent->SetLocalScale({3.0f, 3.0f, 3.0f});
    ExpectNear(child->position(), {8.0f, 0.0f, 0.0f});
    ExpectNear(child->lossyScale(), {3.0f, 3.0f, 3.0f});
    // An uneven scale above a turn takes the exact path; the answer must not change with it.
    parent->SetLocalScale({1.0f, 1.0f, 3.0f});
    // The child's offset lies along z alone, and z keeps its factor of 3, so x is still 8.
    ExpectNear(child->position(), {8.0f, 0.0f, 0.0f});
    ExpectNear(child->InverseTransformPoint({8.0f, 0.0f, 0.0f}), Vector3::zero());

    Transform* other = GameObject::Create("Other")->transform();
    other->SetLocalPosition({0.0f, 10.0f, 0.0f});
    // Passing false keeps the parent's local values: no offset, no turn and a scale of 3 along z.
    // The child is then at (0, 10, 0) plus (0, 0, 3).
    parent->SetParent(other, false);
    ExpectNear(child->position(), {0.0f, 10.0f, 3.0f});
}

TEST_F(TransformHierarchy, WorldPoseChangeCountGrowsWithEveryChangeAboveAndOnlyThen) {
    Transform* parent = GameObject::Create("Parent")->transform();
    Transform* child = GameObject::Create("Child", parent)->transform();
    Transform* sibling = GameObject::Create("Sibling", parent)->transform();
    Transform* other = GameObject::Create("Other")->transform();
    std::uint64_t seen = child->WorldPoseChangeCount();
    // Tells whether the count has moved since the last call and stores the new value, so each
    // check covers just the steps after the previous one.
    const auto changed = [&] {
        const std::uint64_t now = child->WorldPoseChangeCount();
        return std::exchange(seen, now) != now;
    };

    // Neither a sibling nor an unrelated root is above the child, and reading a pose is no change,
    // so the count must hold still through all three steps.
    sibling->SetLocalPosition({1.0f, 0.0f, 0.0f});
    other->SetLocalRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    (void)child->position();
    EXPECT_FALSE(changed());
    parent->SetLocalPosition({0.0f, 2.0f, 0.0f});
    EXPECT_TRUE(changed());
    parent->SetLocalScale({2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(changed());
    child->SetLocalRotation(Quaternion::Euler(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(changed());
    // The world pose is kept here, yet the count must rise: a new ancestor counts as a change even
    // when the resulting pose is the same.
    parent->SetParent(other, true);
    EXPECT_TRUE(changed());
    other->SetLocalPosition({0.0f, 0.0f, 4.0f});
    EXPECT_TRUE(changed());
    child->SetParent(nullptr, false);
    EXPECT_TRUE(changed());
    // The child was detached above, so other is no longer its ancestor and must not touch its
    // count.
    other->SetLocalPosition({0.0f, 0.0f, 8.0f});
    EXPECT_FALSE(changed());
}

TEST_F(TransformHierarchy, SetParentKeepsWorldOrLocalPoseAsAsked) {
    struct Case {
        bool keepWorld;
        Vector3 expectedWorld;
        Vector3 expectedLocal;
        Vector3 expectedLocalScale;
    };
    // Keeping world: the offset from the parent is (1, 0, 0), which is (0, 0, 1) in its turned
    // frame and (0, 0, 0.5) after dividing by 2. Keeping local: (11, 0, 0) doubles to (22, 0, 0),
    // turns to (0, 0, -22) and moves 10 along x.
    const Case cases[] = {
        {true, {11.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {false, {10.0f, 0.0f, -22.0f}, {11.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepWorld ? "keep world" : "keep local");
        Engine::Reset();
        Transform* parent = MakeParent();
        Transform* moved = GameObject::Create("Moved")->transform();
        moved->SetPosition({11.0f, 0.0f, 0.0f});

        moved->SetParent(parent, c.keepWorld);

        ExpectNear(moved->position(), c.expectedWorld);
        ExpectNear(moved->localPosition(), c.expectedLocal);
        ExpectNear(moved->localScale(), c.expectedLocalScale);
        EXPECT_EQ(parent->GetChild(0), moved);
        EXPECT_EQ(moved->gameObject()->scene(), parent->gameObject()->scene());
    }
}

TEST_F(TransformHierarchy, UnparentingWithKeepWorldKeepsTheWorldPose) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({0.0f, 0.0f, 3.0f});
    child->SetLocalRotation(Quaternion::Euler(30.0f, 0.0f, 0.0f));
    const Vector3 worldPosition = child->position();
    const Quaternion worldRotation = child->rotation();

    // Without a second argument SetParent keeps the world pose. A root's local values are its
    // world values, so the child takes over the scale of 2 it used to inherit.
    child->SetParent(nullptr);

    ExpectNear(child->localPosition(), worldPosition);
    ExpectSameRotation(child->localRotation(), worldRotation);
    ExpectNear(child->localScale(), {2.0f, 2.0f, 2.0f});
    // Parent is root 0, and the detached child is appended behind it.
    EXPECT_EQ(child->GetSiblingIndex(), 1);
}

TEST_F(TransformHierarchy, PointDirectionAndVectorConversionsRoundTrip) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({1.0f, 2.0f, 3.0f});
    child->SetLocalRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f));
    // The uneven scale tells the three conversions apart: points use position, rotation and scale,
    // vectors use rotation and scale, and directions use rotation alone, which is why a direction
    // keeps its length.
    child->SetLocalScale({1.0f, 3.0f, 0.5f});
    const Vector3 sample{0.3f, -1.2f, 4.0f};

    ExpectNear(child->InverseTransformPoint(child->TransformPoint(sample)), sample);
    ExpectNear(child->InverseTransformDirection(child->TransformDirection(sample)), sample);
    ExpectNear(child->InverseTransformVector(child->TransformVector(sample)), sample);
    EXPECT_NEAR(child->TransformDirection(sample).magnitude(), sample.magnitude(), 1e-4f);
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4(child->TransformPoint(sample)), sample);
    // The parent's position of 10 does not enter: a vector is turned to +x and doubled, nothing
    // more.
    ExpectNear(parent->TransformVector(Vector3::forward()), {2.0f, 0.0f, 0.0f});
}

TEST_F(TransformHierarchy, MotionHelpersMoveInTheRightFrame) {
    Transform* car = GameObject::Create("Car")->transform();
    car->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));

    // With no space given, the move follows the car's own axes, and its forward is +x here. The
    // world variant below adds plain +z instead.
    car->Translate(Vector3::forward());
    ExpectNear(car->position(), {1.0f, 0.0f, 0.0f});
    car->Translate(Vector3::forward(), Space::World);
    ExpectNear(car->position(), {1.0f, 0.0f, 1.0f});

    car->Rotate({0.0f, 90.0f, 0.0f});
    ExpectNear(car->forward(), Vector3::back());

    car->SetPosition({2.0f, 0.0f, 0.0f});
    // Both place and heading change: (2, 0, 0) swings about the origin to (0, 0, -2), and the yaw
    // goes from 180 to 270 degrees, which faces left.
    car->RotateAround(Vector3::zero(), Vector3::up(), 90.0f);
    ExpectNear(car->position(), {0.0f, 0.0f, -2.0f});
    ExpectNear(car->forward(), Vector3::left());

    car->LookAt({0.0f, 0.0f, 5.0f});
    ExpectNear(car->forward(), Vector3::forward());
    // A target at the car's own position gives no direction to face, so the rotation stays as it
    // was.
    car->LookAt(car->position());
    ExpectNear(car->forward(), Vector3::forward());
}

TEST_F(TransformHierarchy, SiblingOrderFindAndCycleRefusal) {
    LogCapture log;
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    Transform* c = GameObject::Create("C", root)->transform();
    Transform* deep = GameObject::Create("Deep", b)->transform();

    // The order goes from A, B, C to C, A, B. The index 99 below is cut to the last place, 2,
    // which gives C, B, A.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->GetChild(3), nullptr);

    EXPECT_EQ(root->Find("B/Deep"), deep);
    // Find matches one level per path segment and does not search deeper, so a grandchild needs
    // its full path.
    EXPECT_EQ(root->Find("Deep"), nullptr);
    EXPECT_EQ(root->Find("B/Missing"), nullptr);

    // This would put the root under its own grandchild and close a loop, so that a walk up the
    // parents would not end. The call is refused with an error and the hierarchy stays as it was.
    root->SetParent(deep);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(log.Contains("cannot become a child of its own descendant", LogLevel::Error));
    EXPECT_TRUE(deep->IsChildOf(*root));
    EXPECT_EQ(deep->root(), root);
}

TEST_F(TransformHierarchy, RootSiblingIndexFollowsTheScene) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    second->transform()->SetAsFirstSibling();

    // Roots have no parent to order them, so their sibling index works on the scene's list of
    // roots.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects(), (std::vector<GameObject*>{second, first}));
}
