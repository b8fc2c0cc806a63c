/*
 * Drives complete cars over flat ground and measures how they move: resting height, acceleration,
 * top speed, braking, drifting and repeatability. Each test builds a car from a description, lets
 * it settle, sets its inputs and steps the physics, either a fixed number of times or until a
 * condition is met. Limits are mostly ranges, since they describe believable driving and not exact
 * results; only the repeatability test asks for identical bits. Tests that compare several runs
 * reset the engine before each, so nothing carries over from the run before.
 */
#include "KitTestFixture.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using engine::Vector3;
using Zentavo::Common::VehicleMode;
using namespace KitTesting;

// Where a wheel's ground hit lies below the top of its travel.
float HitDepth(const KARVO_WheelCollider& wheel) {
    const engine::WheelCollider& collider = *wheel.wheelCollider();
    engine::WheelHit hit;
    EXPECT_TRUE(collider.GetGroundHit(hit)) << wheel.gameObject()->name;
    // Only heights are compared, which equals the distance along the suspension as long as the car
    // stands upright on level ground.
    return collider.transform()->position().y - hit.point.y;
}

} // namespace

TEST_F(KitTest, ComesToRestAtItsSuspensionTargetAndHoldsStillOnTheHandbrake) {
    Ground();
    KARVO_CarControllerV3* car = Car();
    Steps(150);

    for (KARVO_WheelCollider* wheel : Wheels(*car)) {
        const engine::WheelCollider& collider = *wheel->wheelCollider();
        // A target of 0 means fully extended and 1 fully compressed. A radius of 0.35, a travel of
        // 0.2 and a target of 0.5 give 0.35 + 0.2 * 0.5 = 0.45.
        const float atTarget =
            collider.radius + collider.suspensionDistance * (1.0f - collider.suspensionSpring.targetPosition);
        EXPECT_NEAR(HitDepth(*wheel), atTarget, 0.004f) << wheel->gameObject()->name;
    }

    car->inputs.handbrakeInput = 1.0f;
    Steps(10);
    // The position is taken ten steps after the handbrake goes on, so the small jolt of its taking
    // hold does not count as creep. Over the five seconds that follow, the car may move less than
    // 5 mm.
    const Vector3 parked = car->transform()->position();
    Steps(250);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), parked), 0.005f);
    EXPECT_LT(Speed(*car), 0.05f);
    EXPECT_EQ(car->currentGear, 0);
}

// Full throttle from a standstill on the flat: the time to 100 km/h and the speed the car settles at.
struct ThrottleRun {
    // Negative until a run has been timed.
    float toHundred = -1.0f;
    float topSpeed = 0.0f;
};

ThrottleRun FullThrottle(float torque, float maxspeed) {
    KitCarDescription description;
    description.maxEngineTorque = torque;
    description.maxspeed = maxspeed;
    description.position = {0.0f, 0.3f, -4500.0f};
    KARVO_CarControllerV3* car = KitCarFactory::Build(description);
    Steps(50);
    car->inputs.throttleInput = 1.0f;
    ThrottleRun run;
    run.toHundred = RunUntil(40.0f, [car] { return car->speed >= 100.0f; });
    // Forty seconds of further throttle let the speed level off before it is sampled for two
    // seconds.
    Steps(2000);
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        run.topSpeed = std::max(run.topSpeed, Speed(*car));
    }
    return run;
}

TEST_F(KitTest, FullThrottleReachesAHundredAndATopSpeedThatFollowTheSettings) {
    struct Case {
        float torque;
        float maxspeed;
    };
    // The checks after the loop rely on this order: runs 0 and 2 share a top speed of 150, runs 1
    // and 3 share 200, and the later one of each pair has more torque.
    const std::vector<Case> cases{{300.0f, 150.0f}, {300.0f, 200.0f}, {450.0f, 150.0f}, {450.0f, 200.0f}};
    std::vector<ThrottleRun> runs;
    for (const Case& c : cases) {
        engine::Engine::Reset();
        Ground();
        runs.push_back(FullThrottle(c.torque, c.maxspeed));
        const ThrottleRun& run = runs.back();
        SCOPED_TRACE(testing::Message() << "torque " << c.torque << ", top speed " << c.maxspeed);
        EXPECT_GT(run.toHundred, 3.0f);
        EXPECT_LT(run.toHundred, 20.0f);
        // For a setting of 150 the measured speed must lie between 145.5 and 153.
        EXPECT_GT(run.topSpeed, c.maxspeed * 0.97f);
        EXPECT_LT(run.topSpeed, c.maxspeed + 3.0f);
    }
    // More torque is quicker to 100 whatever the top speed.
    EXPECT_LT(runs[2].toHundred, runs[0].toHundred - 1.0f);
    EXPECT_LT(runs[3].toHundred, runs[1].toHundred - 1.0f);
}

TEST_F(KitTest, TractionControlNeverTurnsTheDriveRound) {
    // A strong car with a sharp traction control spins its wheels past the slip where the cut would
    // exceed the drive itself.
    Ground();
    KitCarDescription description;
    description.maxEngineTorque = 900.0f;
    description.position = {0.0f, 0.3f, -4500.0f};
    KARVO_CarControllerV3* car = KitCarFactory::Build(description);
    car->TCS = true;
    car->TCSStrength = 4.0f;
    Steps(50);
    car->inputs.throttleInput = 1.0f;
    const float startZ = car->transform()->position().z;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        for (KARVO_WheelCollider* wheel : Wheels(*car)) {
            // Checked on every wheel after every step, since a reversed torque might last for one
            // step only.
            ASSERT_GE(wheel->wheelCollider()->motorTorque, 0.0f) << "step " << i;
            ASSERT_TRUE(std::isfinite(wheel->wheelCollider()->rpm())) << "step " << i;
        }
    }
    // Zero torque would also pass the check above, so the car must have moved forward to show that
    // the drive was reduced and not removed.
    EXPECT_GT(car->transform()->position().z - startZ, 2.0f);
}

TEST_F(KitTest, BrakingStopsTheCarStraight) {
    for (const bool abs : {true, false}) {
        engine::Engine::Reset();
        Ground();
        KARVO_CarControllerV3* car = Car();
        Steps(50);
        car->inputs.throttleInput = 1.0f;
        ASSERT_GT(RunUntil(30.0f, [car] { return car->speed >= 100.0f; }), 0.0f);
        // Switched only once the car has reached 100, so both runs accelerate under the same
        // settings and differ in the braking alone.
        car->ABS = abs;
        const Vector3 from = car->transform()->position();
        car->inputs.throttleInput = 0.0f;
        car->inputs.brakeInput = 1.0f;
        const float stopped = RunUntil(10.0f, [car] { return car->speed < 1.0f; });
        SCOPED_TRACE(abs ? "with anti-lock" : "without anti-lock");
        EXPECT_GT(stopped, 1.0f);
        EXPECT_LT(stopped, 6.0f);
        const Vector3 travel = car->transform()->position() - from;
        // 100 km/h is about 27.8 m/s, so stopping within 80 m needs an average of at least 4.8
        // m/s².
        EXPECT_LT(travel.magnitude(), 80.0f);
        // The car drives along z, so x is how far it strayed sideways.
        EXPECT_LT(std::abs(travel.x), 1.0f);
    }
}

TEST_F(KitTest, AHandbrakeTurnDriftsAndCounterSteeringBringsItBack) {
    Ground();
    KitCarDescription description;
    description.vehicleMode = VehicleMode::DRIFT;
    description.maxEngineTorque = 400.0f;
    KARVO_CarControllerV3* car = Car(description);
    Steps(50);
    car->inputs.throttleInput = 1.0f;
    ASSERT_GT(RunUntil(30.0f, [car] { return car->speed >= 70.0f; }), 0.0f);

    car->inputs.throttleInput = 0.3f;
    car->inputs.steerInput = 0.7f;
    car->inputs.handbrakeInput = 1.0f;
    Steps(30);
    // The player's wheel is straightened before measuring, so any later steering angle comes from
    // the kit.
    car->inputs.steerInput = 0.0f;
    car->inputs.handbrakeInput = 0.0f;

    // A right-hand turn swings the tail out to the left: the car slides toward its left.
    bool drifted = false;
    float widest = 0.0f;
    int counterSteered = 0;
    int step = 0;
    const float recovered = RunUntil(6.0f, [&] {
        // The wheels follow the kit's steering one physics step later.
        if (car->driftingNow && ++step > 2) {
            drifted = true;
            // A slide to the left has a negative angle, so the widest one is the minimum.
            widest = std::min(widest, car->realDriftAngle);
            // With the player's wheel straight, the kit turns the front wheels into the slide.
            EXPECT_LT(car->steerInput, 0.0f);
            EXPECT_LT(car->FrontLeftWheelCollider->wheelCollider()->steerAngle, 0.0f);
            EXPECT_LT(car->FrontRightWheelCollider->wheelCollider()->steerAngle, 0.0f);
            ++counterSteered;
        }
        // Requiring drifted first keeps the wait from ending before the slide has begun.
        return drifted && !car->driftingNow && std::abs(car->realDriftAngle) < 3.0f;
    });
    EXPECT_TRUE(drifted);
    EXPECT_LT(widest, -20.0f);
    EXPECT_GT(counterSteered, 0);
    EXPECT_GT(recovered, 0.0f) << "the slide never ended";
}

// The positions of the car over a short drive with throttle, steering and brakes.
std::vector<Vector3> Drive() {
    engine::Engine::Reset();
    // Seeded before anything is built, so random draws made during the building repeat as well.
    engine::Random::InitState(11);
    Ground();
    KitCarDescription description;
    description.position = {0.0f, 0.3f, 0.0f};
    KARVO_CarControllerV3* car = KitCarFactory::Build(description);
    std::vector<Vector3> track;
    for (int i = 0; i < 600; ++i) {
        // Twelve seconds in overlapping phases: full gas for the first 300 steps, steering that
        // swings through a full cycle about every 314 steps, the handbrake in steps 351 to 379 and
        // the brake from step 501.
        car->inputs.throttleInput = i < 300 ? 1.0f : 0.2f;
        car->inputs.steerInput = std::sin(static_cast<float>(i) * 0.02f);
        car->inputs.brakeInput = i > 500 ? 0.8f : 0.0f;
        car->inputs.handbrakeInput = i > 350 && i < 380 ? 1.0f : 0.0f;
        Steps(1);
        track.push_back(car->transform()->position());
    }
    return track;
}

TEST_F(KitTest, TheSameInputsGiveTheSamePositionsBitForBit) {
    const std::vector<Vector3> first = Drive();
    const std::vector<Vector3> second = Drive();
    ASSERT_EQ(first.size(), second.size());
    // Two cars that never moved would match as well, so the drive must have covered some ground.
    EXPECT_GT(Vector3::Distance(first.front(), first.back()), 20.0f);
    // Compares the raw bytes, which is stricter than comparing numbers: 0.0 and -0.0 would count
    // as different. The equal sizes asserted above keep the comparison within both lists.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)), 0);
}

TEST_F(KitTest, ACopyOfACarTemplateDrivesOnItsOwnWheels) {
    Ground();
    KitCarDescription description;
    // The template stays inactive, so the copy is made from a car that has not started running.
    description.activate = false;
    KARVO_CarControllerV3* original = Car(description);
    engine::GameObject* copy = engine::Object::Instantiate(*original->gameObject());
    // The copy is placed before it is activated, so it starts up where it is meant to stand.
    copy->transform()->SetPosition({5.0f, 0.3f, 0.0f});
    copy->SetActive(true);
    KARVO_CarControllerV3* car = copy->GetComponent<KARVO_CarControllerV3>();
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(car->allWheelColliders.size(), 4u);
    for (KARVO_WheelCollider* wheel : Wheels(*car)) {
        ASSERT_NE(wheel, nullptr);
        // The copied references must lead to the copy's own children. If they still pointed into
        // the template, the copy would be working an inactive car's wheels.
        EXPECT_TRUE(wheel->transform()->IsChildOf(*copy->transform()));
        EXPECT_TRUE(wheel->wheelModel->IsChildOf(*copy->transform()));
    }
    EXPECT_TRUE(car->COM->IsChildOf(*copy->transform()));
    Steps(50);
    car->inputs.throttleInput = 1.0f;
    EXPECT_GT(RunUntil(15.0f, [car] { return car->speed >= 50.0f; }), 0.0f);
    EXPECT_FALSE(original->gameObject()->activeSelf());
}
