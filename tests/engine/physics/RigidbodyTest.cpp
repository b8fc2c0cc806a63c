/*
 * Builds small scenes of boxes, advances them by a fixed number of physics steps and compares the
 * motion with values worked out by hand. Scenes come from the fixture's Ground, Box and Steps
 * helpers or from FloatingCube, which switches gravity off so that one effect can be measured
 * alone. Many results are read after stepping; others are read at once, to show that a change is
 * visible without a step. Fifty steps make one second, so step counts here are also times.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// A unit cube of 2 kg floating free: inertia m/6 about each axis.
Rigidbody* FloatingCube() {
    GameObject* box = GameObject::Create("Cube");
    box->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    box->AddComponent<BoxCollider>();
    Rigidbody* body = box->AddComponent<Rigidbody>();
    body->mass = 2.0f;
    // Gravity would add about 0.196 m/s per step and angular drag would scale the spin, and either
    // would drown the small velocities some tests expect.
    body->useGravity = false;
    body->angularDrag = 0.0f;
    return body;
}

} // namespace

TEST_F(PhysicsTest, BoxFallsAndComesToRestOnTheGround) {
    Ground();
    Rigidbody* box = Box({0.0f, 3.0f, 0.0f}, Vector3::one(), 5.0f);
    Steps(5);
    EXPECT_LT(box->transform()->position().y, 3.0f);
    EXPECT_LT(box->velocity().y, 0.0f);
    // The fall of 2.5 m takes about 0.71 s, or 36 steps, so 155 steps leave over two seconds to
    // settle. A unit cube at rest has its centre at 0.5.
    Steps(150);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(box->velocity().magnitude(), 0.01f);
    EXPECT_LT(Quaternion::Angle(box->transform()->rotation(), Quaternion::identity()), 0.5f);
}

TEST_F(PhysicsTest, FreeFallFollowsGravity) {
    Rigidbody* ball = Box({0.0f, 100.0f, 0.0f});
    Steps(50);
    // One second of semi-implicit Euler at 0.02 s: v = g t, y drops by g t (t + dt) / 2.
    EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
    // The drop is 9.81 * 1.02 / 2 = 5.003, so y ends near 94.997. The exact parabola would drop
    // 4.905, about ten tolerances away, so this check pins the order of integration: velocity
    // first, then position.
    EXPECT_NEAR(ball->transform()->position().y, 100.0f - 9.81f * 1.02f / 2.0f, 1e-2f);

    Physics::SetGravity({0.0f, 0.0f, 0.0f});
    // The ball is still falling at about 9.81 m/s. Without gravity it must keep that speed, so the
    // check compares velocities instead of expecting zero.
    const Vector3 before = ball->velocity();
    Steps(10);
    EXPECT_NEAR((ball->velocity() - before).magnitude(), 0.0f, 1e-5f);
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndStepAsDocumented) {
    const float dt = Time::fixedDeltaTime;
    // With dt = 0.02 the rows come to velocities of 0.1, 0.2, 5 and 10 and spins of 0.6, 0.2, 30
    // and 10. Mass and inertia divide in Force and Impulse (an inertia of 2/6 multiplies by 3);
    // time multiplies in Force and Acceleration.
    struct Case {
        ForceMode mode;
        float expectedVelocity;
        float expectedSpin;
    };
    // Pushing with 10 on a 2 kg cube whose inertia is 2/6.
    const Case cases[] = {
        {ForceMode::Force, 10.0f * dt / 2.0f, 10.0f * dt * 3.0f},
        {ForceMode::Acceleration, 10.0f * dt, 10.0f * dt},
        {ForceMode::Impulse, 10.0f / 2.0f, 10.0f * 3.0f},
        {ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Rigidbody* body = FloatingCube();
        // The impulse case reaches a spin of 30, and a limit below that would clip it.
        body->maxAngularVelocity = 100.0f;
        body->AddForce({10.0f, 0.0f, 0.0f}, c.mode);
        body->AddTorque({0.0f, 10.0f, 0.0f}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body->angularVelocity().y, c.expectedSpin, 1e-3f) << static_cast<int>(c.mode);
    }

    // Relative versions act in the body's frame.
    Engine::Reset();
    Rigidbody* turned = FloatingCube();
    turned->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // A yaw of 90 degrees carries forward (+z) to +x and right (+x) to -z, hence the signs below.
    // No step runs in between, so VelocityChange must show in the velocity straight away.
    turned->AddRelativeForce(Vector3::forward(), ForceMode::VelocityChange);
    turned->AddRelativeTorque(Vector3::right(), ForceMode::VelocityChange);
    EXPECT_NEAR(turned->velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned->angularVelocity().z, -1.0f, 1e-5f);
}

TEST_F(PhysicsTest, DragFollowsTheEngineFormulaAndNeverStopsABodyDead) {
    Rigidbody* body = FloatingCube();
    body->drag = 1.0f;
    body->angularDrag = 2.0f;
    body->SetVelocity({10.0f, 0.0f, 0.0f});
    body->SetAngularVelocity({0.0f, 1.0f, 0.0f});
    Steps(1);
    // Drag divides by 1 + drag * dt, so 10 / 1.02 = 9.8039. Multiplying by 1 - 0.02 would give 9.8
    // and miss the tolerance.
    EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + 0.02f), 1e-4f);
    EXPECT_NEAR(body->angularVelocity().y, 1.0f / (1.0f + 0.04f), 1e-5f);
    Steps(49);
    // The first step and the 49 after it divide by 1.02 fifty times, which leaves about 3.715.
    EXPECT_NEAR(body->velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 1e-3f);

    body->maxAngularVelocity = 6.0f;
    // With drag still on, the spin could end below the limit of 6 and hide whether the limit
    // itself works.
    body->angularDrag = 0.0f;
    body->SetAngularVelocity({0.0f, 50.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 6.0f, 1e-4f);
}

TEST_F(PhysicsTest, CentreOfMassMovesWhereForcesTurnTheBody) {
    Rigidbody* body = FloatingCube();
    Steps(1);
    EXPECT_NEAR((body->centerOfMass() - Vector3::zero()).magnitude(), 0.0f, 1e-6f);
    body->SetCenterOfMass({0.0f, -0.4f, 0.0f});
    EXPECT_NEAR(body->worldCenterOfMass().y, 9.6f, 1e-5f);
    // The object itself does not move when its centre of mass does.
    EXPECT_NEAR(body->position().y, 10.0f, 1e-5f);

    // A push through the centre of mass does not spin; one above it tips the body forward.
    body->AddForceAtPosition({0.0f, 0.0f, 1.0f}, body->worldCenterOfMass(), ForceMode::Impulse);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 0.0f, 1e-6f);
    // The lever arm points up and the push forward; up x forward = right, so the spin about x is
    // positive.
    body->AddForceAtPosition({0.0f, 0.0f, 1.0f}, body->worldCenterOfMass() + Vector3::up(),
                             ForceMode::Impulse);
    EXPECT_GT(body->angularVelocity().x, 0.1f);
    // The lever arm is measured from the centre of mass, not from the object's origin 0.4 above
    // it.
    const Vector3 point = body->worldCenterOfMass() + Vector3(0.0f, 2.0f, 0.0f);
    const Vector3 expected =
        body->velocity() + Vector3::Cross(body->angularVelocity(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_NEAR((body->GetPointVelocity(point) - expected).magnitude(), 0.0f, 1e-5f);
    Steps(10);
    // A free body turns about its centre of mass, so the origin circles it at a distance of 0.4.
    // The height difference starts at 0.4 and shrinks with the cosine of the tilt.
    EXPECT_NEAR(body->transform()->position().y - body->worldCenterOfMass().y,
                0.4f * std::cos(Quaternion::Angle(body->rotation(), Quaternion::identity()) * Mathf::Deg2Rad),
                1e-3f);

    body->ResetCenterOfMass();
    EXPECT_NEAR(body->centerOfMass().magnitude(), 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndPushWhatTheyMoveInto) {
    Ground();
    Rigidbody* pusher = Box({-3.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    pusher->isKinematic = true;
    Rigidbody* crate = Box({0.0f, 0.5f, 0.0f}, Vector3::one(), 1.0f);
    // On a dynamic body of 1 kg this impulse would mean 1000 m/s upward, so even a small leak
    // would show in the height.
    pusher->AddForce({0.0f, 1000.0f, 0.0f}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-5f);
    // A hundred moves of 0.04 take the pusher from -3 to 1. Its front face meets the crate halfway
    // through and ends at 1.5. Each move gets its own step because the next target is built from
    // the position reached.
    for (int i = 0; i < 100; ++i) {
        pusher->MovePosition(pusher->position() + Vector3(0.04f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_GT(crate->transform()->position().x, 1.5f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody* body = FloatingCube();
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    body->transform()->SetPosition({100.0f, 5.0f, 0.0f});
    EXPECT_NEAR(body->position().x, 100.0f, 1e-4f);
    Steps(1);
    // One step at 1 m/s adds 0.02. If the jump counted as motion, the velocity would be thousands
    // of m/s.
    EXPECT_NEAR(body->transform()->position().x, 100.02f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
    body->SetPosition({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(body->transform()->position().y, 1.0f, 1e-6f);
}

TEST_F(PhysicsTest, BadNumbersAndZeroMassNeverReachTheSimulation) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Ground();
    Rigidbody* body = Box({0.0f, 2.0f, 0.0f}, Vector3::one(), 0.0f);
    body->drag = nan;
    body->maxAngularVelocity = nan;
    body->SetVelocity({nan, 0.0f, 0.0f});
    body->SetCenterOfMass({inf, 0.0f, 0.0f});
    body->AddForce({nan, inf, 0.0f}, ForceMode::Impulse);
    body->AddTorque({inf, 0.0f, 0.0f});
    body->AddForceAtPosition(Vector3::up(), {nan, 0.0f, 0.0f});
    body->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    Steps(100);
    const Vector3 p = body->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // Being finite is not enough, since a body dropped from the simulation would be finite too. It
    // must still fall and land.
    EXPECT_NEAR(p.y, 0.5f, 0.05f);

    // A scaled box collides at its scaled size.
    Rigidbody* slab = Box({5.0f, 3.0f, 0.0f});
    // A unit cube scaled to 0.2 in height rests with its centre at 0.1.
    slab->transform()->SetLocalScale({1.0f, 0.2f, 1.0f});
    Steps(100);
    EXPECT_NEAR(slab->transform()->position().y, 0.1f, 0.02f);
}

TEST_F(PhysicsTest, FrozenAxesStayPut) {
    Ground();
    Rigidbody* body = Box({0.0f, 0.5f, 0.0f});
    body->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    body->AddForce({50.0f, 0.0f, 50.0f}, ForceMode::Impulse);
    body->AddTorque({10.0f, 10.0f, 10.0f}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-5f);
    // Movement along the free z axis shows that the impulse did arrive and that x was held by its
    // constraint.
    EXPECT_GT(body->transform()->position().z, 0.5f);
    EXPECT_LT(Quaternion::Angle(body->transform()->rotation(), Quaternion::identity()), 1e-3f);
}

TEST_F(PhysicsTest, ClonesSimulateOnTheirOwnAndRemovedBodiesLeaveStaticColliders) {
    Ground();
    Rigidbody* original = Box({0.0f, 5.0f, 0.0f});
    original->mass = 3.0f;
    GameObject* copy =
        Object::Instantiate(*original->gameObject(), Vector3(4.0f, 8.0f, 0.0f), Quaternion::identity());
    Rigidbody* clone = copy->GetComponent<Rigidbody>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->mass, 3.0f);
    clone->SetVelocity({0.0f, 5.0f, 0.0f});
    Steps(2);
    EXPECT_LT(original->velocity().y, 0.0f);
    // Two steps of gravity take 0.39 off the upward 5, so the clone still rises while the original
    // falls.
    EXPECT_GT(clone->velocity().y, 0.0f);
    EXPECT_GT(clone->transform()->position().y, 8.0f);
    EXPECT_EQ(copy->GetComponent<Collider>()->attachedRigidbody(), clone);

    // The clone pointer dangles from here on, so the remaining checks go through copy.
    Object::DestroyImmediate(clone);
    EXPECT_EQ(copy->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    // The box left behind is static: another lands on it.
    const float top = copy->transform()->position().y + 0.5f;
    Rigidbody* dropped = Box({4.0f, top + 2.0f, 0.0f});
    Steps(100);
    EXPECT_NEAR(dropped->transform()->position().y, top + 0.5f, 0.03f);
}
