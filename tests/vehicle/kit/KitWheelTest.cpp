/*
 * Checks the kit's wheels on a simulated car: steering angles, tyre stiffness by ground, skid
 * marks, smoke, behaviour presets, how wheel colliders and contact sparks are built, and the smoke
 * around a race start. A typical test builds ground and car, lets the car settle, writes to the
 * controller's inputs or fields, runs a few steps and then reads what reached the engine's wheel
 * colliders or particle systems. Settings, ground table and race events are reached through shared
 * instances or static calls, so a test that changes them has to put them back or clear them.
 */
#include "KitTestFixture.h"

#include "engine/math/Mathf.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"
#include "game/vehicle/kit/KARVO_SkidmarksManager.h"
#include "engine/modules/EngineModules.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/vehicle/components/CarParticleSystem.h"

#include <vector>

namespace {

using namespace KitTesting;
using engine::Mathf;
using Zentavo::Common::VehicleMode;

// The ground comes first so that the car has something to land on. Fifty steps of 0.02 s give it
// one second to drop from its default height of 0.3 and come to rest, so tests start from a
// standing car rather than a falling one.
KARVO_CarControllerV3* SettledCar(KitCarDescription description = {}) {
    Ground();
    KARVO_CarControllerV3* car = Car(description);
    Steps(50);
    return car;
}

} // namespace

// ApplySteering is called directly and no engine step runs before the angle is read, so nothing
// else can overwrite steerAngle in between.
TEST_F(KitTest, SteeringSplitsTheAngleSoTheInnerWheelTurnsFurther) {
    KARVO_CarControllerV3* car = SettledCar();
    KARVO_WheelCollider* left = car->FrontLeftWheelCollider.get();
    KARVO_WheelCollider* right = car->FrontRightWheelCollider.get();
    // 40 degrees in radians times 2.55 is about 1.780. At full right steering the left wheel is
    // therefore expected at 20.695452 * 1.780, about 36.84, and the right one, on the inside of
    // the turn, at about 46.12.
    const float scale = 40.0f * Mathf::PI / 180.0f * 2.55f;
    struct Case {
        float steer;
        float left;
        float right;
    };
    // The second case mirrors the first: steering left swaps the two angles and turns both
    // negative. Half input expects exactly half of each angle, so the response is linear in the
    // input.
    for (const Case& c : std::vector<Case>{{1.0f, 20.695452f * scale, 25.906507f * scale},
                                           {-1.0f, -25.906507f * scale, -20.695452f * scale},
                                           {0.5f, 0.5f * 20.695452f * scale, 0.5f * 25.906507f * scale},
                                           {0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.steer);
        left->ApplySteering(c.steer, 40.0f);
        right->ApplySteering(c.steer, 40.0f);
        EXPECT_NEAR(left->wheelCollider()->steerAngle, c.left, 1e-3f);
        EXPECT_NEAR(right->wheelCollider()->steerAngle, c.right, 1e-3f);
    }
}

// The expectations show two separate effects. On asphalt forward stiffness is 1 + 2 * ratio, so
// 0.5 gives 2 and 1 gives 3. The handbrake leaves forward stiffness alone and cuts the rear
// wheels' sideways stiffness to three quarters.
TEST_F(KitTest, TyreStiffnessFollowsTheGroundTheFrictionRatioAndTheHandbrake) {
    struct Case {
        const char* ground;
        float ratio;
        float handbrake;
        float forward;
        float rearSideways;
    };
    // A handbrake of 0.8 on grass cuts as much as a full one on asphalt: 0.6 * 0.75 = 0.45 and 1 *
    // 0.75 = 0.75. The cut is thus not proportional to the input.
    for (const Case& c : std::vector<Case>{{"Asphalt", 0.0f, 0.0f, 1.0f, 1.0f},
                                           {"Asphalt", 0.5f, 0.0f, 2.0f, 1.0f},
                                           {"Asphalt", 1.0f, 1.0f, 3.0f, 0.75f},
                                           {"Grass", 0.0f, 0.0f, 0.7f, 0.6f},
                                           {"Grass", 0.0f, 0.8f, 0.7f, 0.45f},
                                           // A terrain drives on the row of its first layer.
                                           {"Terrain", 0.0f, 0.0f, 0.7f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.ground << " ratio " << c.ratio << " handbrake " << c.handbrake);
        // Each case needs its own scene; otherwise the ground and car of the previous case would
        // still be there when the next ones are created at the same place.
        engine::Engine::Reset();
        engine::GameObject* ground = Ground();
        // Replaces the asphalt that Ground() puts on the slab, before the car exists, so the
        // wheels never touch another surface in this case.
        ground->GetComponent<engine::BoxCollider>()->sharedMaterial =
            KARVO_GroundMaterials::Instance()->GroundMaterial(c.ground);
        KARVO_CarControllerV3* car = Car();
        Steps(30);
        // Set only once the car stands on its wheels. The two steps that follow let the wheels
        // work out their stiffness again from the new values.
        car->forwardFrictionRatio = c.ratio;
        car->inputs.handbrakeInput = c.handbrake;
        Steps(2);
        // Grass and Terrain both expect row 1, because the terrain has to resolve to the grass row
        // and not to one of its own.
        const int row = std::string(c.ground) == "Asphalt" ? 0 : 1;
        for (KARVO_WheelCollider* wheel : Wheels(*car)) {
            EXPECT_EQ(wheel->groundIndex, row);
            EXPECT_NEAR(wheel->wheelCollider()->forwardFriction.stiffness, c.forward, 1e-5f);
            // Each ground's skid sound comes from the ground table's content.
            EXPECT_NE(wheel->audioClip, nullptr);
            EXPECT_EQ(wheel->audioClip, KARVO_GroundMaterials::Instance()->Row(row).groundSound);
        }
        // Only the rear wheels are checked sideways, since the expected column includes the
        // handbrake's cut on the rear axle.
        EXPECT_NEAR(car->RearLeftWheelCollider->wheelCollider()->sidewaysFriction.stiffness, c.rearSideways,
                    1e-5f);
        EXPECT_NEAR(car->RearRightWheelCollider->wheelCollider()->sidewaysFriction.stiffness, c.rearSideways,
                    1e-5f);
    }
}

// The slab is covered with sand because asphalt is row 0: a wheel that took the surface below it
// instead of the fallback would then report a different row.
TEST_F(KitTest, AWheelInTheAirUsesTheFirstGroundAndLeavesNoMarks) {
    engine::GameObject* ground = Ground();
    ground->GetComponent<engine::BoxCollider>()->sharedMaterial =
        KARVO_GroundMaterials::Instance()->GroundMaterial("Sand");
    KitCarDescription description;
    description.position = {0.0f, 20.0f, 0.0f};
    KARVO_CarControllerV3* car = Car(description);
    car->inputs.throttleInput = 1.0f;
    // Twenty steps are 0.4 s. Under ordinary gravity the car falls less than a metre from its
    // height of 20, so no wheel can come near the ground while the loop runs.
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        for (KARVO_WheelCollider* wheel : Wheels(*car)) {
            EXPECT_FALSE(wheel->isGrounded);
            EXPECT_EQ(wheel->groundIndex, 0);
            EXPECT_EQ(wheel->lastSkidmark, -1);
            // A zero normal shows that the hit data is cleared too, and holds no contact that
            // later code could take for a real one.
            EXPECT_EQ(wheel->wheelHit.normal, engine::Vector3::zero());
        }
    }
    EXPECT_FALSE(car->isGrounded);
}

// The car first has to be fast enough to slide, then the throttle is released and the handbrake
// pulled. Marks and smoke are counted over the next 40 steps, and at the end the newest mark must
// join the one before it.
TEST_F(KitTest, SlidingRearWheelsLayConnectedSkidMarks) {
    KitCarDescription description;
    description.vehicleMode = VehicleMode::DRIFT;
    KARVO_CarControllerV3* car = SettledCar(description);
    car->inputs.throttleInput = 1.0f;
    // RunUntil answers -1 when the time runs out, so a car that never reaches 70 within 20 s stops
    // the test here instead of failing later for a less obvious reason.
    ASSERT_GT(RunUntil(20.0f, [car] { return car->speed >= 70.0f; }), 0.0f);
    car->inputs.throttleInput = 0.0f;
    car->inputs.handbrakeInput = 1.0f;
    int marked = 0;
    int smoking = 0;
    const auto& smoke = car->RearLeftWheelCollider->allWheelParticles;
    // The smoke list runs parallel to the ground table, one entry per row, which is why index 0
    // below means asphalt and every higher index another ground.
    ASSERT_EQ(smoke.size(), KARVO_GroundMaterials::Instance()->frictions.size());
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        // lastSkidmark is -1 in a step without a mark. The slide needs time to build up and may
        // break off, so more than 10 marked steps out of 40 are enough.
        marked += car->RearLeftWheelCollider->lastSkidmark >= 0 ? 1 : 0;
        // Only wheels that do not steer leave marks.
        EXPECT_EQ(car->FrontLeftWheelCollider->lastSkidmark, -1);
        // The sliding wheel smokes with its ground's smoke, never another ground's.
        smoking += smoke[0]->emissionEnabled ? 1 : 0;
        for (std::size_t row = 1; row < smoke.size(); ++row) {
            EXPECT_FALSE(smoke[row]->emissionEnabled);
        }
    }
    EXPECT_GT(marked, 10);
    EXPECT_GT(smoking, 10);
    const KARVO_SkidmarksManager* marks = car->RearLeftWheelCollider->skidmarksManager.get();
    ASSERT_NE(marks, nullptr);
    const auto& segments = marks->segments();
    const auto& last = segments[static_cast<std::size_t>(car->RearLeftWheelCollider->lastSkidmark)];
    // The newest segment needs a predecessor, so that ContinuesFrom has two segments to compare; a
    // mark made of loose single segments would fail here.
    ASSERT_GE(last.previous, 0);
    EXPECT_TRUE(last.ContinuesFrom(segments[static_cast<std::size_t>(last.previous)]));
}

// Expected values are read from the settings, not written as numbers, so retuning a preset does
// not break the test. It relies on the order of the table: entry 0 is DRIFT and entry 2 is STREET.
TEST_F(KitTest, APresetSetsTheHelpersAndTheCarsWheelsTakeItsTyreCurves) {
    KARVO_CarControllerV3* car = SettledCar();
    const KARVO_Settings& settings = *KARVO_Settings::Instance();
    KitCarFactory::ApplyVehicleMode(*car, VehicleMode::DRIFT);
    const KARVO_Settings::BehaviorType& drift = settings.behaviorTypes[0];
    EXPECT_EQ(car->LastVehicleMode, VehicleMode::DRIFT);
    EXPECT_EQ(car->applyExternalWheelFrictions, drift.applyExternalWheelFrictions);
    EXPECT_EQ(car->TCS, drift.TCS);
    EXPECT_EQ(car->orgSteerAngle, drift.maxSteeringAngle);
    for (KARVO_WheelCollider* wheel : Wheels(*car)) {
        EXPECT_EQ(wheel->wheelCollider()->forwardFriction.extremumSlip, drift.forwardExtremumSlip);
        EXPECT_EQ(wheel->wheelCollider()->sidewaysFriction.asymptoteSlip, drift.sidewaysAsymptoteSlip);
    }

    // A later re-application uses the mode last chosen.
    KitCarFactory::ApplyVehicleMode(*car, VehicleMode::STREET);
    const KARVO_Settings::BehaviorType& street = settings.behaviorTypes[2];
    // Turned to the opposite of the preset so that the re-application has something to restore.
    // The call takes no mode, so the right value can only come from the remembered
    // LastVehicleMode.
    car->ESP = !street.ESP;
    car->ReApplyBehaviourValues();
    EXPECT_EQ(car->LastVehicleMode, VehicleMode::STREET);
    EXPECT_EQ(car->ESP, street.ESP);
}

// The anti-roll and high-speed steering results start from the _original fields, while the
// shifting delay is clamped in place. A front value of 1000 is raised to the minimum of 2000, the
// rear 1000 already lies above 500 and stays, a steering angle of 5 rises to 10, and a delay of
// 0.35 falls to 0.1.
TEST_F(KitTest, APresetClampsTheCarsOwnValuesIntoItsRanges) {
    KARVO_CarControllerV3* car = SettledCar();
    KARVO_Settings::BehaviorType preset;
    preset.antiRollFrontHorizontalMinimum = 2000.0f;
    preset.antiRollRearHorizontalMinimum = 500.0f;
    preset.highSpeedSteerAngleMinimum = 10.0f;
    preset.highSpeedSteerAngleMaximum = 20.0f;
    preset.gearShiftingDelayMaximum = 0.1f;
    preset.angularDrag = 2.0f;
    car->antiRollFrontHorizontal_original = 1000.0f;
    car->antiRollRearHorizontal_original = 1000.0f;
    car->highspeedsteerAngle_original = 5.0f;
    car->gearShiftingDelay = 0.35f;
    KARVO_Core::SetBehaviourValues(*car, preset);
    EXPECT_EQ(car->antiRollFrontHorizontal, 2000.0f);
    EXPECT_EQ(car->antiRollRearHorizontal, 1000.0f);
    EXPECT_EQ(car->highspeedsteerAngle, 10.0f);
    EXPECT_FLOAT_EQ(car->gearShiftingDelay, 0.1f);
    // A designer minimum above the maximum wins rather than being undefined.
    EXPECT_EQ(car->rigid->angularDrag, 2.0f);
}

TEST_F(KitTest, AModeWithoutAPresetChangesNothing) {
    KARVO_CarControllerV3* car = SettledCar();
    engine::LogCapture log;
    // The table's size is the first index past its last preset, so this mode stays without a
    // preset even when entries are added.
    const auto mode = static_cast<VehicleMode>(KARVO_Settings::Instance()->behaviorTypes.size());
    const VehicleMode before = car->LastVehicleMode;
    EXPECT_EQ(KARVO_Core::SetBehavior(*car, mode), nullptr);
    EXPECT_EQ(car->LastVehicleMode, before);
    EXPECT_TRUE(log.Contains("no behaviour preset", engine::LogLevel::Error));
}

// No engine step runs here: the colliders must be complete as soon as the car is built. The car
// stands at x = 0, so the front right collider's world x equals halfTrack.
TEST_F(KitTest, WheelCollidersAreSizedAndPlacedFromTheWheelModels) {
    KitCarDescription description;
    description.wheelRadius = 0.31f;
    description.position = {0.0f, 0.3f, 0.0f};
    KARVO_CarControllerV3* car = Car(description);
    ASSERT_EQ(car->allWheelColliders.size(), 4u);
    const engine::Transform* folder = car->transform()->Find("Wheel Colliders");
    ASSERT_NE(folder, nullptr);
    for (KARVO_WheelCollider* wheel : Wheels(*car)) {
        EXPECT_EQ(wheel->transform()->parent(), folder);
        EXPECT_NEAR(wheel->wheelCollider()->radius, 0.31f, 1e-4f);
        EXPECT_EQ(wheel->wheelCollider()->suspensionSpring.spring, 80000.0f);
    }
    EXPECT_EQ(car->FrontRightWheelCollider->gameObject()->name, "FrontRightWheel");
    EXPECT_NEAR(car->FrontRightWheelCollider->transform()->position().x, description.halfTrack, 1e-4f);
}

TEST_F(KitTest, WheelCollidersNeedEveryWheelModel) {
    engine::GameObject* object = engine::GameObject::Create("Bare");
    object->SetActive(false);
    object->AddComponent<engine::Rigidbody>();
    auto* car = object->AddComponent<KARVO_CarControllerV3>();
    // One model is assigned and three are missing. The creation has to refuse as a whole, with an
    // error and without leaving a partly filled folder behind.
    car->FrontLeftWheelTransform = engine::GameObject::Create("FL", object->transform())->transform();
    engine::LogCapture log;
    KARVO_Core::CreateWheelColliders(*car);
    EXPECT_TRUE(log.Contains("You haven't choosen your Wheel Models", engine::LogLevel::Error));
    EXPECT_EQ(object->transform()->Find("Wheel Colliders"), nullptr);
}

// The spark copies are made when the car is activated, so both the template and the count have to
// be set before SetActive(true). The copies wait inactive under one common parent; a count of 0
// must give an empty list.
TEST_F(KitTest, ContactSparksArePreparedFromTheSettingsTemplate) {
    KARVO_Settings& settings = *KARVO_Settings::Instance();
    engine::GameObject* spark = engine::GameObject::Create("Spark");
    settings.contactParticles = spark;
    for (const int count : {0, 3}) {
        SCOPED_TRACE(count);
        KitCarDescription description;
        description.activate = false;
        KARVO_CarControllerV3* car = Car(description);
        car->maximumContactSparkle = count;
        car->gameObject()->SetActive(true);
        ASSERT_EQ(car->contactSparkeList.size(), static_cast<std::size_t>(count));
        for (const auto& copy : car->contactSparkeList) {
            ASSERT_TRUE(copy);
            EXPECT_FALSE(copy->activeSelf());
            EXPECT_EQ(copy->transform()->parent(), car->allContactParticles->transform());
        }
    }
    // The settings are a shared instance, so the template is taken out again to keep it from cars
    // built later.
    settings.contactParticles = nullptr;
}

namespace {

using Zentavo::InGameSystem::CarParticleSystem;
using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

// A driven wheel's three pre-race effects (the tyre's one switched off until shown) and its trail.
struct PreRaceEffects {
    CarParticleSystem* tyre = nullptr;
    CarParticleSystem* ground = nullptr;
    CarParticleSystem* main = nullptr;
    CarParticleSystem* trail = nullptr;
};

// Both rates get the same value, so a test can compare either with what it passed in: the smoke's
// fade is read from rateOverTime, the trail's from rateOverDistance.
CarParticleSystem* Effect(KARVO_WheelCollider& wheel, const char* name, float rate) {
    auto* effect = engine::GameObject::Create(name, wheel.transform())->AddComponent<CarParticleSystem>();
    effect->rateOverTime = rate;
    effect->rateOverDistance = rate;
    return effect;
}

} // namespace

// The burnout's smoke on a driven wheel: in a street race from the burnout until 2 s after the
// start, then it fades out over 1.5 s and the trail follows the drifting; in a drag race only
// during the first 2 s after the start.
TEST_F(KitTest, PreRaceSmokeShowsAroundTheStartAndThenTheTrailFollowsTheDrift) {
    struct Case {
        Zentavo::Common::RaceType raceType;
        bool shownBeforeStart;
        bool trailFollowsDrift;
    };
    // The fade runs on the engine's tweens.
    engine::EngineModules::Install();
    for (const Case& c : {Case{Zentavo::Common::RaceType::STREET, true, true},
                          Case{Zentavo::Common::RaceType::DRAG, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.raceType));
        engine::Engine::Reset();
        // The race events are static, so listeners from the previous case could otherwise still
        // answer the events raised below.
        RaceEvents::ClearAllListeners();
        Zentavo::Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = true;
        Ground();
        KitCarDescription description;
        // The car stays inactive until its effects and the drifting flag are attached, so the
        // wheel already has them when it starts.
        description.activate = false;
        KARVO_CarControllerV3* car = Car(description);
        KARVO_WheelCollider& wheel = *car->RearLeftWheelCollider.get();
        PreRaceEffects effects{Effect(wheel, "Tyre", 40.0f), Effect(wheel, "Ground", 20.0f),
                               Effect(wheel, "Main", 10.0f), Effect(wheel, "Trail", 5.0f)};
        effects.tyre->gameObject()->SetActive(false);
        wheel.preRaceTireParticle = effects.tyre;
        wheel.preRaceGroundParticle = effects.ground;
        wheel.preRaceMainParticle = effects.main;
        wheel.wheelTrailParticle = effects.trail;
        Zentavo::Common::BoolVariable drifting;
        // The wheel is handed the address of a variable local to this iteration, so no step may
        // run after the iteration ends until the engine has been reset.
        wheel.IsDrifting = &drifting;
        car->gameObject()->SetActive(true);
        Steps(20);

        RaceEvents::BurnoutBeforeRace(c.raceType, true);
        Steps(5);
        EXPECT_EQ(effects.tyre->gameObject()->activeSelf(), c.shownBeforeStart);
        RaceEvents::RaceStarted();
        Steps(5);
        EXPECT_TRUE(effects.tyre->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(effects.ground->rateOverTime, 20.0f) << "not fading inside the window";

        // With the 5 steps already run this is 185 steps, or 3.7 s after the start: past the 2 s
        // window and the 1.5 s fade, which together end at 3.5 s.
        Steps(100 + 80);
        for (const CarParticleSystem* faded : {effects.tyre, effects.ground, effects.main}) {
            EXPECT_FLOAT_EQ(faded->rateOverTime, 0.0f);
        }
        // Two seconds without drifting let the trail settle near zero, then two seconds with it
        // must raise the rate again, though not above the 5 it was created with.
        drifting.SetValue(false);
        Steps(100);
        const float idle = effects.trail->rateOverDistance;
        drifting.SetValue(true);
        Steps(100);
        if (c.trailFollowsDrift) {
            EXPECT_LT(idle, 0.01f);
            EXPECT_GT(effects.trail->rateOverDistance, idle);
            EXPECT_LE(effects.trail->rateOverDistance, 5.0f);
        } else {
            EXPECT_FLOAT_EQ(effects.trail->rateOverDistance, 5.0f) << "drag races leave the trail alone";
        }
    }
    Zentavo::Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = false;
}
