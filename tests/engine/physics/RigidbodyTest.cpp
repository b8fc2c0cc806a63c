#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>

using namespace engine;

TEST_F(PhysicsTest, BoxFallsAndComesToRestOnTheGround) {
    Ground();
    Rigidbody* box = Box({0.0f, 3.0f, 0.0f}, Vector3::one(), 5.0f);
    Steps(5);
    EXPECT_LT(box->transform()->position().y, 3.0f);
    EXPECT_LT(box->velocity().y, 0.0f);
    Steps(150);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(box->velocity().magnitude(), 0.01f);
    EXPECT_TRUE(Quaternion::Angle(box->transform()->rotation(), Quaternion::identity()) < 0.5f);
}

TEST_F(PhysicsTest, FreeFallFollowsGravity) {
    Rigidbody* ball = Box({0.0f, 100.0f, 0.0f});
    Steps(50);
    // One second of semi-implicit Euler at 0.02 s: v = g t, y drops by g t (t + dt) / 2.
    EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball->transform()->position().y, 100.0f - 9.81f * 1.02f / 2.0f, 1e-2f);
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
}
