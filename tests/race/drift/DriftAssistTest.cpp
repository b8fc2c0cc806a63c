/*
 * Exercises the force that helps a car drift, inside drift zones and on the way to drift
 * checkpoints, and the limiter that holds an opponent back after a zone. The fixture spawns a
 * drift car, lays a zone ahead of it and records the mode changes announced for it. Zone events
 * tell the assist which zone is active; Step then writes the car's state and runs one physics step
 * of the assist, whose outcome shows in the body's drag and velocity, the modes and the assist's
 * own fields. A few tests run real frames to cover end-of-frame work and trigger contacts.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/CarCheckPointController.h"
#include "game/race/drift/AfterDriftZoneAccelerationLimiter.h"
#include "game/race/drift/ApplyForceOnDrift.h"
#include "game/race/drift/DriftZone.h"
#include "game/race/drift/DriftZonePath.h"
#include "engine/render/LineRenderer.h"

#include <vector>

using namespace Zentavo;
using Common::CarClass;
using Common::RaceType;
using Common::VehicleMode;
using engine::Vector3;
using InGameSystem::ApplyForceOnDrift;
using InGameSystem::ApplyForceOnDrift_StreetRace;
using InGameSystem::DriftZone;
using ZoneEvents = InGameSystem::EventManager;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

// A drift race on the flat ground with the player's car carrying the drift race's assist, and a
// zone with one straight path ahead of the car. Physics is not stepped: each test sets the car's
// live values and calls the assist's physics step itself.
class DriftAssistTest : public VehicleRaceTest {
protected:
    void SetUp() override {
        VehicleRaceTest::SetUp();
        race = &Race("TestGround", RaceType::DRIFT);
        proxy =
            race->SpawnPlayer(Vehicle::RaceCarTemplates::Load(RaceType::DRIFT, true), track.spawnPoints[0]);
        ASSERT_NE(proxy, nullptr);
        car = proxy->transform();
        body = proxy->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // The drift race's player car template carries the assist.
        assist = proxy->GetComponent<ApplyForceOnDrift>();
        ASSERT_NE(assist, nullptr);
        // Binds the assist to the player's variables, the same holder that Step writes to. Without
        // this shared holder the steering and angle set by a test would not reach it.
        assist->Init(&race->PlayerHolder());
        zone = MakeZone("Zone", car->position() + car->forward() * 5.0f);
        RaceEvents::OnSetCarBehaviour.Subscribe(this, [this](engine::Transform* told, VehicleMode mode) {
            // The event is shared by all cars, so changes told to another transform are left out
            // of the record.
            if (told == car) {
                modes.push_back(mode);
            }
        });
    }

    // Makes a zone with one path of 20 points, 3 units apart and so 57 long. The points are world
    // positions along the car's forward direction at the time of the call, so the car must already
    // be set.
    DriftZone* MakeZone(const std::string& name, Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* made = object->AddComponent<DriftZone>();
        auto* path = engine::GameObject::Create("Path", object->transform())
                         ->AddComponent<InGameSystem::DriftZonePath>();
        for (int i = 0; i < 20; ++i) {
            path->worldPoints.push_back(at + car->forward() * (3.0f * static_cast<float>(i)));
        }
        made->paths.emplace_back(path);
        return made;
    }

    // The car's state as the kit would report it, then one physics step of the assist.
    void Step(float steer, float driftAngle = 20.0f, float kitSpeed = 80.0f) {
        // The variables and the kit's speed are written before the assist's step, which reads
        // them. The body's velocity is left alone: a test that depends on it sets it separately.
        auto& values = race->PlayerHolder();
        values.steerInput->SetValue(steer);
        values.driftAngle->SetValue(driftAngle);
        values.isWheelsOnGround->SetValue(true);
        race->Kit(*proxy)->speed = kitSpeed;
        assist->FixedUpdateAfterRaceStarted();
    }

    Vehicle::TestRaceDriver* race = nullptr;
    KARVOTranslator::PlayerKarvoProxyController* proxy = nullptr;
    engine::Transform* car = nullptr;
    engine::Rigidbody* body = nullptr;
    ApplyForceOnDrift* assist = nullptr;
    DriftZone* zone = nullptr;
    std::vector<VehicleMode> modes;
};

} // namespace

TEST(DriftAssistFiguresTest, ZoneForceFactorByClassAndOpponentRatio) {
    struct Case {
        CarClass carClass;
        bool isAI;
        float extraRatio;
        float factor;
    };
    // A player's ratio is ignored: class B stays at 44 in spite of 0.5. For an opponent it raises
    // the factor, as with class A, where 45 * 1.1 = 49.5.
    const std::vector<Case> cases = {{CarClass::E, false, 0.0f, 35.0f},
                                     {CarClass::B, false, 0.5f, 44.0f},
                                     {CarClass::D, false, 0.0f, 42.0f},
                                     {CarClass::A, true, 0.1f, 49.5f},
                                     {CarClass::C, true, 0.0f, 43.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ApplyForceOnDrift_StreetRace::ZoneForceFactor(c.carClass, c.isAI, c.extraRatio),
                        c.factor);
    }
}

TEST(DriftAssistFiguresTest, CheckpointPullPointLeansTowardTheSteeringSide) {
    const Vector3 centre(0, 0, 10);
    const Vector3 edge(10, 0, 10);
    struct Case {
        RaceType raceType;
        float localX;
        float steer;
        Vector3 pull;
    };
    // With the car's local offset and the steering on opposite sides, the pull goes to the centre.
    // On the same side it moves toward the edge, by a tenth of the way in a drift race (x = 1 of
    // 10) and by half in a street race (x = 5). Zero steering still leans toward the edge.
    const std::vector<Case> cases = {
        {RaceType::DRIFT, 10.0f, -0.5f, centre},
        {RaceType::DRIFT, 10.0f, 0.5f, Vector3(1, 0, 10)},
        {RaceType::STREET, 10.0f, 0.5f, Vector3(5, 0, 10)},
        {RaceType::STREET, -10.0f, 0.5f, centre},
        {RaceType::STREET, 10.0f, 0.0f, Vector3(5, 0, 10)},
    };
    for (const Case& c : cases) {
        const Vector3 pull = ApplyForceOnDrift::PullPointFor(c.raceType, centre, edge, c.localX, c.steer);
        EXPECT_LT((pull - c.pull).magnitude(), 1e-4f) << static_cast<int>(c.raceType) << " " << c.steer;
    }
}

TEST_F(DriftAssistTest, ZoneDriftPushesOnlyWhileTheDriverSteers) {
    ZoneEvents::DriftZoneEntered(true, car, zone);
    ASSERT_TRUE(assist->isInDriftZone);
    EXPECT_TRUE(race->PlayerHolder().isInDriftZone->Value);
    Step(1.0f);
    EXPECT_TRUE(assist->isCounterSteerForDrifting);
    // Comparing the whole list shows that the drift mode was announced exactly once.
    EXPECT_EQ(modes, std::vector<VehicleMode>{assist->driftMode});
    EXPECT_FLOAT_EQ(body->drag, ApplyForceOnDrift_StreetRace::DragInZoneDrift);

    // Below 0.9 of full lock the steering timer runs; after 1 s there is no push and the drift ends.
    for (int i = 0; i < 49; ++i) {
        Step(0.5f);
        EXPECT_TRUE(assist->isCounterSteerForDrifting) << i;
    }
    // The 49 steps of 0.02 s above come to 0.98 s. Two more carry the timer beyond 1 s however the
    // float sum rounds.
    Step(0.5f);
    Step(0.5f);
    EXPECT_FALSE(assist->isCounterSteerForDrifting);
    EXPECT_EQ(modes.back(), assist->straightMode);
    EXPECT_FLOAT_EQ(body->drag, assist->dragValueRB_Original);
    // The recorded entry speed is given up with the drift, so the next drift takes its cap from
    // its own entry.
    EXPECT_FALSE(assist->isSpeedOnDriftStartedSet);
}

TEST_F(DriftAssistTest, ZoneDriftCapsSpeedAtEntryPlusThreeRisingOnlyWhileGaining) {
    ZoneEvents::DriftZoneEntered(true, car, zone);
    body->SetVelocity(car->forward() * 20.0f);
    Step(1.0f);
    // Entry at 20 gives a cap of 23, and the cap rises by 3 per second, which is 0.06 in one step
    // of 0.02 s.
    EXPECT_NEAR(assist->speedOnDriftStarted, 23.0f + 3.0f * 0.02f, 1e-4f);
    body->SetVelocity(car->forward() * 30.0f);
    Step(1.0f);
    // The speed of 30 is cut to the cap as it stood, 23.06, and the cap then rises to 23.12. In
    // the third step the car has gained nothing, so the cap stays put.
    EXPECT_NEAR(body->velocity().magnitude(), 23.06f, 1e-3f);
    EXPECT_NEAR(assist->speedOnDriftStarted, 23.12f, 1e-3f);
    Step(1.0f);
    EXPECT_NEAR(assist->speedOnDriftStarted, 23.12f, 1e-3f);
}

// The pull is shown as a line only in a debug build; a new race's set-up clears it.
TEST_F(DriftAssistTest, ThePullIsDrawnOnlyInDebugBuilds) {
    using Helper = InGameSystem::DriftLineDrawerHelper;
    ZoneEvents::DriftZoneEntered(true, car, zone);
    Step(1.0f);
    const engine::LineRenderer* line = assist->lineDrawerHelper.lineRenderer.get();
    // Outside a template the branch not taken is still compiled, so both must stay valid in either
    // kind of build.
    if constexpr (Helper::DrawsInThisBuild) {
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->gameObject()->name, Helper::LineObjectName);
        ASSERT_EQ(line->positionCount(), 2);
        EXPECT_LT(Vector3::Distance(line->positions[0], body->position()), 5.0f);
        EXPECT_FLOAT_EQ(line->width, 0.2f);
        assist->Init(&race->PlayerHolder());
        // Fetched again from the helper, because the pointer taken earlier may no longer refer to
        // a live object after Init.
        EXPECT_EQ(assist->lineDrawerHelper.lineRenderer.get(), nullptr);
    } else {
        EXPECT_EQ(line, nullptr);
        EXPECT_EQ(engine::GameObject::Find(Helper::LineObjectName), nullptr);
    }
}

TEST_F(DriftAssistTest, ZoneEventsCountForTheirOwnCarAndTheActiveZoneOnly) {
    auto* other = engine::GameObject::Create("Other Car");
    ZoneEvents::DriftZoneEntered(true, other->transform(), zone);
    EXPECT_FALSE(assist->isInDriftZone);

    DriftZone* next = MakeZone("Next", car->position() + car->forward() * 40.0f);
    ZoneEvents::DriftZoneEntered(true, car, zone);
    // The car enters the second zone before it leaves the first, as with zones that overlap. The
    // late exit from the first must not end the drift, since the active zone is by then the
    // second.
    ZoneEvents::DriftZoneEntered(true, car, next);
    ZoneEvents::DriftZoneEntered(false, car, zone);
    EXPECT_TRUE(assist->isInDriftZone);
    ZoneEvents::DriftZoneEntered(false, car, next);
    EXPECT_FALSE(assist->isInDriftZone);
    EXPECT_FALSE(race->PlayerHolder().isInDriftZone->Value);
}

TEST_F(DriftAssistTest, OutsideZonesTheCarIsPulledTowardTheNextDriftCheckpoint) {
    auto* checkpointObject = engine::GameObject::Create("Drift CheckPoint");
    checkpointObject->transform()->SetPositionAndRotation(car->position() + car->forward() * 30.0f,
                                                          car->rotation());
    auto* checkpoint = checkpointObject->AddComponent<engine::BoxCollider>();
    checkpoint->isTrigger = true;
    checkpoint->size = Vector3(20, 4, 4);
    auto* follower = proxy->GetComponentInChildren<InGameSystem::CarCheckPointController>(true);
    ASSERT_NE(follower, nullptr);
    follower->nextDriftCheckPointCollider = checkpoint;
    // Set by hand, because the assist works out its own factor at the end of a frame and no frame
    // runs in this test.
    assist->outSideDriftZone_ForceFactor = 100.0f;

    Step(1.0f);
    EXPECT_TRUE(assist->isCounterSteerForDrifting);
    EXPECT_FLOAT_EQ(body->drag, 1.0f);
    EXPECT_EQ(modes.back(), assist->driftMode);
    EXPECT_LT(assist->forceAngle, 20.0f);

    // Not sliding: no push, straight mode and the car's own drag back.
    Step(1.0f, 2.0f);
    EXPECT_FALSE(assist->isCounterSteerForDrifting);
    EXPECT_EQ(modes.back(), assist->straightMode);
    EXPECT_FLOAT_EQ(body->drag, assist->dragValueRB_Original);
}

TEST_F(DriftAssistTest, ForceFactorsComeFromTheCarAtTheEndOfTheFrame) {
    race->Kit(*proxy)->maxEngineTorque = 400.0f;
    assist->Init(&race->PlayerHolder());
    // One real frame lets the end-of-frame work run. The torque of 400 then gives 1080 outside
    // zones; inside, the check is only against 35, the class E factor, as the car's class is not
    // fixed here.
    Steps(1);
    EXPECT_FLOAT_EQ(assist->outSideDriftZone_ForceFactor, 400.0f * 2.7f);
    EXPECT_GE(assist->driftZone_ForceFactor, 35.0f);
}

TEST_F(DriftAssistTest, OpponentsRatioDropsToHalfAfterItsZoneAndClimbsBack) {
    auto* aiProxy =
        race->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::DRIFT, false), track.spawnPoints[1], 0, 1);
    ASSERT_NE(aiProxy, nullptr);
    auto* limiter = aiProxy->gameObject()->AddComponent<InGameSystem::AfterDriftZoneAccelerationLimiter>();
    limiter->Bind();
    limiter->OnEnableInit();
    aiProxy->IsAfterDriftZoneAccelerationLimiterActive = true;
    // Read before any zone event, since this is the full ratio that the ramp has to return to.
    const float full = aiProxy->KARVO_FinalRatio();
    ASSERT_GT(full, 0.0f);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            limiter->UpdateInit(0.05f);
        }
    };

    DriftZone* other = MakeZone("Other", Vector3(50, 0, 50));
    // The opponent enters its zone, but the two exits that follow do not count: one names a
    // different zone, the other a different car. The ratio must therefore stay full.
    ZoneEvents::DriftZoneEntered(true, aiProxy->transform(), zone);
    ZoneEvents::DriftZoneEntered(false, aiProxy->transform(), other);
    ZoneEvents::DriftZoneEntered(false, car, zone);
    frames(5);
    EXPECT_FLOAT_EQ(aiProxy->KARVO_FinalRatio(), full);

    ZoneEvents::DriftZoneEntered(false, aiProxy->transform(), zone);
    frames(1);
    // The ramp climbs from half to full in 2.5 s. After one frame of 0.05 s it stands at 0.51 of
    // the full ratio, and after 25 frames, or 1.25 s, at 0.75.
    EXPECT_NEAR(aiProxy->KARVO_FinalRatio(), full * (0.5f + 0.5f * 0.05f / 2.5f), 1e-4f);
    frames(24);
    EXPECT_NEAR(aiProxy->KARVO_FinalRatio(), full * 0.75f, 1e-4f);
    // Past the ramp's end the recorded ratio is back exactly.
    frames(27);
    EXPECT_FLOAT_EQ(aiProxy->KARVO_FinalRatio(), full);
    limiter->OnDisableInit();
}

TEST_F(DriftAssistTest, TheCarsOwnTriggerTellsItsAssistWhenItEntersAndLeavesAZone) {
    engine::GameObject* volume = zone->gameObject();
    // The tag and a trigger box make the zone something the car can touch. The events are not sent
    // by hand here: real steps must produce the contact, and moving the box 200 units away must
    // end it.
    volume->tag = std::string(DriftZone::Tag);
    volume->transform()->SetPosition(car->position());
    auto* trigger = volume->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = Vector3(20, 6, 20);
    zone->_collider = trigger;
    Steps(3);
    EXPECT_TRUE(assist->isInDriftZone);
    EXPECT_EQ(assist->activeDriftZone.get(), zone);

    volume->transform()->SetPosition(car->position() + Vector3(0, 0, 200));
    Steps(3);
    EXPECT_FALSE(assist->isInDriftZone);
}
