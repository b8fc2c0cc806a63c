/*
 * Drives computer-controlled cars round a test track and judges them by position, speed and
 * waypoints passed: a full lap, a jam against a wall, a slow car ahead and a start at the rev
 * limiter. The fixture puts one settled car on the grid, and each driving test calls StartRace
 * itself once its scene is ready. RunUntil then steps the engine, and its condition doubles as an
 * observer that collects values after every step. The last two tests need neither engine nor
 * track: they call a bare controller's functions and compare them with tables.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"

#include <cmath>
#include <vector>

using namespace Zentavo;
using Common::RaceType;

namespace {

// One opponent on the test track, on the second grid spot, settled on its wheels.
class AIDrivingTest : public VehicleRaceTest {
protected:
    // Race has to run first, because it fills track, and the spawn point is read from there. The
    // 50 steps of 0.02 s give the car one second to settle before a test looks at it.
    void SetUp() override {
        VehicleRaceTest::SetUp();
        race = &Race("TestTrack", RaceType::STREET);
        proxy = race->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::STREET, false), track.spawnPoints[1],
                              0, 1);
        ASSERT_NE(proxy, nullptr);
        ai = proxy->karvoAICarController.get();
        kit = race->Kit(*proxy);
        Steps(50);
    }

    engine::Vector3 Position() const { return proxy->transform()->position(); }
    // World velocity turned into the car's own frame, where z points forward, so a negative value
    // means it rolls backward.
    float ForwardVelocity() const {
        return proxy->transform()->InverseTransformDirection(kit->rigid->velocity()).z;
    }

    Vehicle::TestRaceDriver* race = nullptr;
    KARVOTranslator::AIKarvoProxyController* proxy = nullptr;
    KARVO_AICarController* ai = nullptr;
    KARVO_CarControllerV3* kit = nullptr;
};

} // namespace

TEST_F(AIDrivingTest, DrivesTheWholeLoopOnTheRoad) {
    EXPECT_LT(kit->speed, 0.1f) << "nothing moves before the start";
    race->StartRace();
    float offRoad = 0.0f;
    float farthestOff = 0.0f;
    // The condition runs once per step, so adding Step for each call off the road sums up seconds.
    // RunUntil returns -1 if the lap is not done in time, hence the check for more than 0 below.
    const float seconds = RunUntil(90.0f, [&] {
        const float off = track.DistanceFromRoad(Position());
        offRoad += off > 0.0f ? Step : 0.0f;
        farthestOff = engine::Mathf::Max(farthestOff, off);
        return ai->Lap == 1;
    });
    ASSERT_GT(seconds, 0.0f) << "no lap within 90 s; stopped at waypoint " << ai->currentWaypoint;
    EXPECT_EQ(ai->TotalWaypointPassed, ai->waypointsContainer->Count());
    EXPECT_EQ(ai->currentWaypoint, 0) << "a new lap starts over at the first waypoint";
    EXPECT_LT(offRoad, 1.0f) << "seconds off the road";
    EXPECT_LT(farthestOff, 3.0f) << "metres beyond the road's edge";
}

TEST_F(AIDrivingTest, BacksOutOfAJamAndDrivesOn) {
    // Measured from the start, the wall reaches from -0.5 to 2.5 in x and from 3.5 to 4.5 in z. It
    // blocks the way ahead but leaves more room on one side to get round.
    const engine::Vector3 start = Position();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition(start + engine::Vector3{1.0f, 1.0f, 4.0f});
    wall->AddComponent<engine::BoxCollider>()->size = {3.0f, 2.0f, 1.0f};
    race->StartRace();

    float reversedFrom = -1.0f;
    bool backedOut = false;
    float clock = 0.0f;
    const float seconds = RunUntil(30.0f, [&] {
        clock += Step;
        // reversedFrom keeps its -1 until the first reversing step, so later reversals do not
        // overwrite the time.
        if (kit->direction == -1 && reversedFrom < 0.0f) {
            reversedFrom = clock;
        }
        // direction turning to -1 does not yet mean that the car moves, so the velocity has to
        // agree. Once true, the flag stays true.
        backedOut = backedOut || (kit->direction == -1 && ForwardVelocity() < -1.0f);
        return Position().z > start.z + 20.0f;
    });
    EXPECT_NEAR(reversedFrom, 2.0f, 0.1f) << "a stuck car backs out after 2 s";
    EXPECT_TRUE(backedOut) << "and really rolls backward";
    ASSERT_GT(seconds, 0.0f) << "never got past the wall";
    EXPECT_EQ(kit->direction, 1);
    EXPECT_EQ(track.DistanceFromRoad(Position()), 0.0f);
}

// An opponent coming up behind a slow car in its own lane sees it with its rays: it brakes or
// steers round it instead of running into its back.
TEST_F(AIDrivingTest, KeepsClearOfASlowCarAhead) {
    auto* slowProxy = race->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::STREET, false),
                                    {{60.0f, 0.0f, -60.0f}, 0.0f}, 1, 2);
    ASSERT_NE(slowProxy, nullptr);
    KARVO_AICarController* slow = slowProxy->karvoAICarController.get();
    Steps(50);
    slow->limitSpeed = true;
    slow->maximumSpeed = 30.0f;
    // The first car was spawned for a field of one and has to learn of the second. Both then take
    // offset 0, which puts them in the same lane.
    ai->SetAICount(2);
    ai->WaypointOffsetIndex = 0;
    slow->WaypointOffsetIndex = 0;
    race->StartRace();

    bool sawIt = false;
    bool touched = false;
    float closest = 1e9f;
    RunUntil(25.0f, [&] {
        // Having the rays on is not enough: the car must also answer them, by braking or by
        // steering.
        sawIt = sawIt || (ai->raycasting && (ai->brakeInput > 0.2f || std::abs(ai->rayInput) > 0.2f));
        // Where the follower's centre is in the slow car's frame: bodies 1.8 m wide and 4.2 m long
        // touch when it comes inside this box.
        const engine::Vector3 offset = slowProxy->transform()->InverseTransformPoint(Position());
        // Two such bodies side by side touch at 1.8 m between centres, and nose to tail at 4.2 m;
        // the limits add 0.1 m to each.
        touched = touched || (std::abs(offset.x) < 1.9f && std::abs(offset.z) < 4.3f);
        closest = engine::Mathf::Min(closest, offset.magnitude());
        return false;
    });
    // These two checks make the last one mean something: a follower that never came near would not
    // touch the slow car either.
    EXPECT_GT(slow->TotalWaypointPassed, 0) << "the slow car drove";
    EXPECT_LT(closest, 15.0f) << "the follower caught up with it";
    EXPECT_TRUE(sawIt) << "the rays never found the car ahead";
    EXPECT_FALSE(touched) << "ran into the slow car; closest " << closest << " m";
}

// The burnout on the grid leaves the engine at the rev limiter, its gas cut and the clutch open,
// when the race starts: the car must come off the limiter and drive away, not stand there revving.
TEST_F(AIDrivingTest, DrivesAwayFromTheRevLimiterAtTheStart) {
    race->StartRace();
    // Set after StartRace, so that this is the state the first step of the race finds.
    kit->engineRPM = kit->maxEngineRPM + 500.0f;
    kit->cutGas = true;
    kit->clutchInput = 1.0f;
    const engine::Vector3 start = Position();
    // 250 steps of 0.02 s, which is 5 seconds.
    Steps(5 * 50);
    EXPECT_GT(kit->speed, 40.0f) << "in gear " << kit->currentGear << " at " << kit->engineRPM << " rpm";
    EXPECT_GT((Position() - start).magnitude(), 25.0f);
}

// A car casts when the frame and its index leave the same remainder by the number of cars: index 5
// of 4 leaves 1, so frames 1 and 5. A count of 0 must not be divided by and means every frame.
TEST(AICarControllerTest, AICarsTakeTurnsCastingRays) {
    struct Case {
        int aiIndex;
        int aiCount;
        std::vector<int> framesWithRays;
    };
    const std::vector<Case> cases = {{1, 3, {1, 4, 7}},
                                     {0, 1, {0, 1, 2, 3, 4, 5, 6, 7}},
                                     {0, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
                                     {5, 4, {1, 5}}};
    for (const Case& c : cases) {
        KARVO_AICarController ai;
        ai.aiIndex = c.aiIndex;
        ai.aiCount = c.aiCount;
        std::vector<int> frames;
        for (int frame = 0; frame < 8; ++frame) {
            if (ai.CastsRaysThisFrame(frame)) {
                frames.push_back(frame);
            }
        }
        EXPECT_EQ(frames, c.framesWithRays) << c.aiIndex << " of " << c.aiCount;
    }
}

// The rows follow the ratio of speed to limit: gas is 1.9 minus the ratio, brake is five times
// what exceeds 1, both held between 0 and 1. At 66 in a zone of 60 the ratio is 1.1, giving gas
// 0.8 and brake 0.5.
TEST(AICarControllerTest, BrakeZonesSlowTheCarToTheirSpeed) {
    struct Case {
        float limit;
        float speed;
        float gas;
        float brake;
    };
    const std::vector<Case> cases = {{60, 54, 1, 0},       {60, 57, 0.95f, 0}, {60, 60, 0.9f, 0},
                                     {60, 66, 0.8f, 0.5f}, {60, 72, 0.7f, 1},  {60, 114, 0, 1},
                                     {0, 0, 0, 1},         {0, 30, 0, 1}};
    for (const Case& c : cases) {
        KARVO_AICarController ai;
        ai.maximumSpeedInBrakeZone = c.limit;
        const float gas = ai.BrakeZoneGas(c.speed);
        const float brake = ai.BrakeZoneBrake(c.speed);
        // With a limit of 0, dividing the speed by it would give infinity, or NaN for a standing
        // car. The last two rows want a full stop instead.
        ASSERT_TRUE(std::isfinite(gas) && std::isfinite(brake)) << c.limit << " at " << c.speed;
        EXPECT_NEAR(gas, c.gas, 1e-5f) << c.limit << " at " << c.speed;
        EXPECT_NEAR(brake, c.brake, 1e-5f) << c.limit << " at " << c.speed;
    }
}
