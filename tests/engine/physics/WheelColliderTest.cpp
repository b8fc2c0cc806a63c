/*
 * Drives four-wheeled rigs from the fixture's MakeRig over flat ground and checks suspension, tyre
 * forces, steering, wheel poses and collision layers. A typical test places the car near its rest
 * height, lets it settle for some steps, sets torque, brake, steering or velocity, and steps
 * again. Results are then read from three places: the car's transform and body, the WheelHit
 * filled by GetGroundHit, and GetWorldPose. Sign conventions matter throughout, so several tests
 * run mirrored cases and multiply by the expected sign.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// One NaN or infinite component is enough to make this false.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

TEST_F(PhysicsTest, CarSettlesWithItsSpringsAtTheirTarget) {
    struct Case {
        float target;
        float mass;
        float spring;
    };
    // Mass and spring differ between the rows, yet the expected height uses the target alone: at
    // rest the spring has to sit at its target whatever its stiffness.
    const Case cases[] = {{0.5f, 1200.0f, 35000.0f}, {0.3f, 800.0f, 80000.0f}, {0.8f, 1500.0f, 20000.0f}};
    for (const Case& c : cases) {
        Engine::Reset();
        Ground();
        Rig rig = MakeRig({0.0f, 0.6f, 0.0f}, c.mass);
        for (WheelCollider* wheel : rig.wheels)
            wheel->suspensionSpring = {c.spring, 4500.0f, c.target};
        Steps(150);
        // The target is the share of the travel that is compressed at rest. A target of 0.3 leaves
        // 0.7 of the travel between the wheel's centre and the car's origin, on top of the radius.
        const float restHeight = WheelRadius + Travel * (1.0f - c.target);
        EXPECT_NEAR(rig.car->transform()->position().y, restHeight, 1e-3f) << "target " << c.target;
        for (WheelCollider* wheel : rig.wheels) {
            WheelHit hit;
            ASSERT_TRUE(wheel->GetGroundHit(hit));
            // The load splits evenly over four wheels: 1200 kg gives 300 kg and 2943 N each.
            EXPECT_NEAR(wheel->sprungMass(), c.mass / 4.0f, 0.5f);
            EXPECT_NEAR(hit.force, c.mass / 4.0f * 9.81f, c.mass * 0.01f);
            EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
            Vector3 centre;
            Quaternion spin;
            wheel->GetWorldPose(centre, spin);
            // The ground is at y = 0, so a wheel resting on it has its centre one radius up.
            EXPECT_NEAR(centre.y, WheelRadius, 1e-3f);
        }
        EXPECT_LT(rig.body->velocity().magnitude(), 1e-3f);
    }
}

TEST_F(PhysicsTest, BrakedCarStaysPutEvenWhenPushed) {
    Ground();
    Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
    for (WheelCollider* wheel : rig.wheels)
        wheel->brakeTorque = 2000.0f;
    Steps(50);
    // Recorded after a second of settling, so that the suspension finding its height does not
    // count as movement.
    const Vector3 parked = rig.car->transform()->position();
    for (int i = 0; i < 100; ++i) {
        // A shove well inside what four braked tyres hold.
        rig.body->AddForce({1500.0f, 0.0f, 2500.0f});
        Steps(1);
    }
    Steps(100);
    const Vector3 moved = rig.car->transform()->position() - parked;
    // The shove is about 2915 N and acts for two seconds. Creeping at just 1 cm/s would add up to
    // 2 cm, four times the limit. Height is left out because the springs may still give.
    EXPECT_LT(std::sqrt(moved.x * moved.x + moved.z * moved.z), 0.005f);
    for (WheelCollider* wheel : rig.wheels)
        EXPECT_EQ(wheel->rpm(), 0.0f);
}

TEST_F(PhysicsTest, MotorTorqueDrivesAlongTheWheelsHeadingWithMatchingSigns) {
    struct Case {
        float torque;
        float direction;
    };
    for (const Case c : {Case{300.0f, 1.0f}, Case{-300.0f, -1.0f}}) {
        Engine::Reset();
        Ground();
        Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
        // The wheels need contact and load before torque can push the car, so the springs settle
        // first.
        Steps(20);
        for (WheelCollider* wheel : rig.wheels)
            wheel->motorTorque = c.torque;
        Steps(100);
        const Vector3 position = rig.car->transform()->position();
        // Multiplying by the direction lets one inequality serve both cases: driving backward, a
        // negative z times -1 is positive.
        EXPECT_GT(position.z * c.direction, 3.0f) << "torque " << c.torque;
        // A symmetric car drives dead straight.
        EXPECT_LT(std::fabs(position.x), 1e-3f);
        EXPECT_LT(std::fabs(rig.car->transform()->forward().x), 1e-4f);
        EXPECT_GT(rig.body->velocity().z * c.direction, 2.0f);
        for (WheelCollider* wheel : rig.wheels) {
            // A turn of 1 rad/s is 60 / (2 * pi) = 9.55 rpm. The comparison with the car's speed
            // below allows 15 percent, because a driven tyre slips a little.
            EXPECT_GT(wheel->rpm() * c.direction, 0.0f);
            WheelHit hit;
            ASSERT_TRUE(wheel->GetGroundHit(hit));
            // Under power the tyre turns faster than the ground passes: negative forward, positive backward.
            EXPECT_LT(hit.forwardSlip * c.direction, 0.0f);
            // This is the wheel's heading and not its direction of travel, so it stays at +z when
            // the car reverses.
            EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-3f);
            // Rolling at the speed of the car: rpm = v / r in revolutions per minute.
            EXPECT_NEAR(wheel->rpm(), rig.body->velocity().z / WheelRadius * 60.0f / (2.0f * Mathf::PI),
                        std::fabs(wheel->rpm()) * 0.15f);
        }
    }
}

TEST_F(PhysicsTest, LockedWheelsSkidWithPositiveForwardSlipAndStopTheCar) {
    Ground();
    Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
    Steps(20);
    rig.body->SetVelocity({0.0f, 0.0f, 20.0f});
    for (WheelCollider* wheel : rig.wheels) {
        wheel->brakeTorque = 5000.0f;
        // The values are extremum slip and value, asymptote slip and value, then stiffness. A
        // locked wheel has a slip of 1.0, beyond the asymptote's 0.8, so its grip is a constant
        // 0.5.
        wheel->forwardFriction = {0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    }
    Steps(5);
    for (WheelCollider* wheel : rig.wheels) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(wheel->rpm(), 0.0f);
        // A slip of 1 means that the wheel stands still while the ground passes at full speed.
        EXPECT_NEAR(hit.forwardSlip, 1.0f, 1e-3f);
    }
    // Sliding on the asymptote (0.5 of the load) takes about v / (0.5 g) to stop.
    Steps(230);
    // Braking at 0.5 * 9.81 = 4.905 m/s2 from 20 m/s takes 4.08 s, or 204 steps, and 235 have run.
    // The stopping distance is 400 / 9.81 = 40.8 m.
    EXPECT_LT(rig.body->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(rig.car->transform()->position().z, 20.0f * 20.0f / (2.0f * 0.5f * 9.81f), 6.0f);
}

TEST_F(PhysicsTest, SidewaysSlipIsPositiveWhileSlidingTowardTheRight) {
    struct Case {
        float lateral;
        float sign;
    };
    for (const Case c : {Case{4.0f, 1.0f}, Case{-4.0f, -1.0f}}) {
        Engine::Reset();
        Ground();
        Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
        Steps(20);
        rig.body->SetVelocity({c.lateral, 0.0f, 15.0f});
        // A single step is enough to fill the hits, and more would let the tyres wear the slide
        // down before it is measured.
        Steps(1);
        for (WheelCollider* wheel : rig.wheels) {
            WheelHit hit;
            ASSERT_TRUE(wheel->GetGroundHit(hit));
            EXPECT_GT(hit.sidewaysSlip * c.sign, 0.1f) << "lateral " << c.lateral;
            // Sideways slip is an angle in radians. Its ceiling is the angle between travel and
            // heading at the start, atan2(4, 15) = 0.26, since friction can just reduce it.
            EXPECT_LT(std::fabs(hit.sidewaysSlip), std::atan2(std::fabs(c.lateral), 15.0f) + 0.01f);
            EXPECT_NEAR(hit.sidewaysDir.x, 1.0f, 1e-3f);
        }
        // The tyres push against the slide.
        EXPECT_LT(rig.body->velocity().x * c.sign, std::fabs(c.lateral));
        // Friction may slow the slide but must not throw the car back the other way within one
        // step.
        EXPECT_GT(rig.body->velocity().x * c.sign, 0.0f);
    }
}

TEST_F(PhysicsTest, SteeringRightTurnsTheCarTowardPlusX) {
    Ground();
    Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
    Steps(20);
    for (size_t i = 0; i < rig.wheels.size(); ++i) {
        rig.wheels[i]->motorTorque = 200.0f;
        // Four wheels drive, and the first two steer.
        if (i < 2)
            rig.wheels[i]->steerAngle = 15.0f;
    }
    Steps(150);
    const float yaw = rig.car->transform()->eulerAngles().y;
    EXPECT_GT(rig.car->transform()->position().x, 0.5f);
    EXPECT_GT(yaw, 5.0f);
    // A left turn of 10 degrees might be reported as 350, which would pass the lower bound; this
    // one rejects it.
    EXPECT_LT(yaw, 180.0f);
    EXPECT_GT(rig.body->angularVelocity().y, 0.0f);

    Vector3 centre;
    Quaternion pose;
    rig.wheels[0]->GetWorldPose(centre, pose);
    // The spin turns about the wheel's right axis, so that axis shows the steering alone.
    EXPECT_NEAR(Vector3::SignedAngle(rig.car->transform()->right(), pose * Vector3::right(),
                                     rig.car->transform()->up()),
                15.0f, 0.5f);
}

TEST_F(PhysicsTest, WheelPoseSpinsForwardAsTheCarRollsForward) {
    Ground();
    Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
    Steps(20);
    rig.body->SetVelocity({0.0f, 0.0f, 2.0f});
    // Three steps at 2 m/s roll the wheel 0.12 m, a turn of 0.12 / radius in radians. Rolling much
    // longer would bring the forward axis round and up again, and its sign would prove nothing.
    Steps(3);
    Vector3 centre;
    Quaternion pose;
    rig.wheels[2]->GetWorldPose(centre, pose);
    // A quarter turn or less: the top of the wheel moves forward, its front goes down.
    EXPECT_LT((pose * Vector3::forward()).y, -0.05f);
    EXPECT_NEAR(centre.x, -0.8f, 1e-2f);
    EXPECT_NEAR(centre.y, WheelRadius, 5e-3f);
}

TEST_F(PhysicsTest, BadWheelSettingsNeverPoisonTheBody) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The bad values come in as arguments because a lambda that captures them would not convert to
    // a plain function pointer.
    struct Case {
        const char* what;
        void (*apply)(WheelCollider&, float, float);
    };
    // Zeros test quantities that a formula may divide by, while NaN and infinity spread through
    // sums. The value 1e30 is finite, but its square exceeds the float range of about 3.4e38.
    const Case cases[] = {
        {"no travel", [](WheelCollider& w, float, float) { w.suspensionDistance = 0.0f; }},
        {"no radius", [](WheelCollider& w, float, float) { w.radius = 0.0f; }},
        {"no mass", [](WheelCollider& w, float, float) { w.mass = 0.0f; }},
        {"nan torque", [](WheelCollider& w, float n, float) { w.motorTorque = n; }},
        {"infinite brake", [](WheelCollider& w, float, float i) { w.brakeTorque = i; }},
        {"nan steer", [](WheelCollider& w, float n, float) { w.steerAngle = n; }},
        {"nan spring",
         [](WheelCollider& w, float n, float) {
             w.suspensionSpring = {n, n, n};
         }},
        {"nan friction",
         [](WheelCollider& w, float n, float) {
             w.forwardFriction = {n, n, n, n, n};
         }},
        {"huge torque", [](WheelCollider& w, float, float) { w.motorTorque = 1e30f; }},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Ground();
        // Starting 0.05 above rest makes the suspension work during the run, so the bad setting
        // has a chance to reach the forces.
        Rig rig = MakeRig({0.0f, RestHeight + 0.05f, 0.0f});
        for (WheelCollider* wheel : rig.wheels)
            c.apply(*wheel, nan, inf);
        Steps(60);
        EXPECT_TRUE(Finite(rig.car->transform()->position())) << c.what;
        EXPECT_TRUE(Finite(rig.body->velocity())) << c.what;
        EXPECT_TRUE(Finite(rig.body->angularVelocity())) << c.what;
        for (WheelCollider* wheel : rig.wheels) {
            EXPECT_TRUE(std::isfinite(wheel->rpm())) << c.what;
            Vector3 centre;
            Quaternion pose;
            wheel->GetWorldPose(centre, pose);
            EXPECT_TRUE(Finite(centre)) << c.what;
        }
    }
}

TEST_F(PhysicsTest, WheelsFindGroundOnlyThroughTheLayerMatrixAndNeverOnTriggers) {
    LayerMask::SetLayerName(8, "WheelCollider");
    LayerMask::SetLayerName(9, "Track");
    GameObject* ground = Ground();
    ground->layer = LayerMask::NameToLayer("Track");
    // A trigger slab just above the road must not hold the car up.
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0.0f, 0.2f, 0.0f});
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    // The slab spans y from 0.15 to 0.25. A car standing on it would be 0.25 too high, far outside
    // the 2e-3 allowed below.
    zoneBox->size = {20.0f, 0.1f, 20.0f};
    zoneBox->isTrigger = true;

    Rig rig = MakeRig({0.0f, RestHeight, 0.0f});
    for (WheelCollider* wheel : rig.wheels)
        wheel->gameObject()->layer = LayerMask::NameToLayer("WheelCollider");
    Steps(60);
    EXPECT_NEAR(rig.car->transform()->position().y, RestHeight, 2e-3f);

    // This switches off one pair of layers. The chassis is not on the wheel layer, so it still
    // collides with the road and ends up lying on it.
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("WheelCollider"), LayerMask::NameToLayer("Track"));
    Steps(60);
    for (WheelCollider* wheel : rig.wheels)
        EXPECT_FALSE(wheel->isGrounded());
    // With the wheels gone the chassis (its box starts 0.3 above the car's origin) lies on the road.
    EXPECT_NEAR(rig.car->transform()->position().y, -0.3f, 0.02f);
}

TEST_F(PhysicsTest, CarTemplatesCloneIntoWorkingCars) {
    Ground();
    Rig rig = MakeRig({0.0f, RestHeight + 0.1f, 0.0f});
    // Set before cloning, so the copy is made from wheels whose substeps are already configured.
    for (WheelCollider* wheel : rig.wheels)
        wheel->ConfigureVehicleSubsteps(10.0f, 5, 5);
    GameObject* copy =
        Object::Instantiate(*rig.car, Vector3(6.0f, RestHeight + 0.3f, 0.0f), Quaternion::identity());
    Rigidbody* body = copy->GetComponent<Rigidbody>();
    const std::vector<WheelCollider*> wheels = copy->GetComponentsInChildren<WheelCollider>();
    ASSERT_EQ(wheels.size(), 4u);
    Steps(100);
    EXPECT_NEAR(copy->transform()->position().y, RestHeight, 1e-3f);
    EXPECT_NEAR(rig.car->transform()->position().y, RestHeight, 1e-3f);
    for (WheelCollider* wheel : wheels) {
        // The copied wheels must attach to the copy's own body; tied to the original, they would
        // hold up the wrong car.
        EXPECT_EQ(wheel->attachedRigidbody(), body);
        EXPECT_EQ(wheel->radius, WheelRadius);
        EXPECT_TRUE(wheel->isGrounded());
    }
    // Switching the car off takes it out of the world; back on, it carries on where it was.
    copy->SetActive(false);
    // If the body went on simulating while switched off, it would fall during these 20 steps and
    // miss the height checked below.
    Steps(20);
    EXPECT_FALSE(wheels[0]->isGrounded());
    copy->SetActive(true);
    Steps(50);
    EXPECT_NEAR(copy->transform()->position().y, RestHeight, 1e-3f);
    EXPECT_NEAR(copy->transform()->position().x, 6.0f, 1e-3f);
}
