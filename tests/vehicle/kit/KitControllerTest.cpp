/*
 * Steps the kit's car controller through fixed physics steps and checks its rules for gears,
 * pedals, the rev limiter, nitro and input overrides, along with the events it raises. Most tests
 * settle a car on flat ground, write to its inputs as a player would, step, and read the values
 * the controller derived from them. Others check the order of hooks within one physics step and
 * that static event subscriptions end with their owners. Tests that run several cases reset the
 * engine for each one and have to build the ground and car again. One step is a fiftieth of a
 * second, so 50 steps make a second.
 */
#include "KitTestFixture.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"
#include "game/vehicle/kit/KarvoInputOverrider.h"
#include "game/vehicle/kit/KitStepScheduler.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace KitTesting;
using RaceEvents = Zentavo::InGameSystem::Events::EventManager;
using engine::Vector3;

// One NaN or infinite component is enough to fail the vector.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A car resting on the ground, given a second to settle.
KARVO_CarControllerV3* SettledCar(KitCarDescription description = {}) {
    Ground();
    KARVO_CarControllerV3* car = Car(description);
    Steps(50);
    return car;
}

} // namespace

TEST_F(KitTest, GearChangesRunOneAtATimeAndAnnounceTheirTarget) {
    KitCarDescription description;
    // With automatic shifting off, the requests made below are the only source of gear changes.
    description.automaticGear = false;
    KARVO_CarControllerV3* car = SettledCar(description);
    std::vector<std::pair<engine::Transform*, int>> announced;
    engine::ScopedSubscription listening = KARVO_CarControllerV3::OnGearChangedTo.SubscribeScoped(
        [&](engine::Transform* carTransform, int gear) { announced.emplace_back(carTransform, gear); });

    car->GearShiftUp();
    ASSERT_TRUE(car->changingGear);
    // Both requests arrive during a running change and must be dropped, not queued. The single
    // announcement carries gear 1, the target of the first request, while currentGear still reads
    // 0.
    car->GearShiftDown();
    car->GearShiftTo(3);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front().first, car->transform());
    EXPECT_EQ(announced.front().second, 1);

    // The change holds the gas cut and the clutch open for its whole delay.
    car->inputs.throttleInput = 1.0f;
    // The cast rounds down: a delay of 0.35 s at 0.02 s a step would give 17. The loop then checks
    // 16 steps, and the three after it carry the change past its end whichever way the rounding
    // falls.
    const int delaySteps = static_cast<int>(car->gearShiftingDelay / Step);
    for (int i = 0; i < delaySteps - 1; ++i) {
        Steps(1);
        ASSERT_TRUE(car->changingGear) << "after " << i + 1 << " steps";
        EXPECT_EQ(car->throttleInput, 0.0f);
        EXPECT_EQ(car->currentGear, 0);
    }
    Steps(3);
    EXPECT_FALSE(car->changingGear);
    EXPECT_EQ(car->currentGear, 1);
    EXPECT_EQ(car->direction, 1);
    // The end of a change is not announced again; listeners hear of it once, at the request.
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(KitTest, HoldingTheBrakeAtAStandstillSelectsReverseAndSwapsThePedals) {
    KARVO_CarControllerV3* car = SettledCar();
    car->inputs.brakeInput = 1.0f;
    // RunUntil gives the seconds that passed, so a positive result means the condition was met in
    // time.
    EXPECT_GT(RunUntil(2.0f, [car] { return car->direction == -1; }), 0.0f);
    // Reverse is told by direction being -1; currentGear stays at 0 and can't be used to detect
    // it.
    EXPECT_EQ(car->currentGear, 0);
    // The brake pedal now drives the car backwards.
    Steps(150);
    EXPECT_EQ(car->throttleInput, 1.0f);
    // The velocity is turned into the car's own frame, where forward is positive z, so a value
    // below -1 means it is really rolling backwards.
    EXPECT_LT(car->transform()->InverseTransformDirection(car->rigid->velocity()).z, -1.0f);

    // The throttle pedal brakes in reverse; lifting off once nearly stopped goes back to forward.
    car->inputs.brakeInput = 0.0f;
    car->inputs.throttleInput = 1.0f;
    ASSERT_GT(RunUntil(5.0f,
                       [car] {
                           return car->transform()->InverseTransformDirection(car->rigid->velocity()).z >
                                  -0.9f;
                       }),
              0.0f);
    EXPECT_GT(car->brakeInput, 0.9f);
    // The wait above ends while the car may still creep backwards at up to 0.9 m/s. Direction has
    // to return to 1 with both pedals up.
    car->inputs.throttleInput = 0.0f;
    EXPECT_GT(RunUntil(2.0f, [car] { return car->direction == 1; }), 0.0f);
}

TEST_F(KitTest, TheRevLimiterCutsTheGasUntilTheEngineFallsBelowNinetyFivePercent) {
    KARVO_CarControllerV3* car = SettledCar();
    // With NGear set and the pedal held down for all 300 steps, the engine has to climb into the
    // limiter again and again.
    car->NGear = true;
    car->inputs.throttleInput = 1.0f;
    int cuts = 0;
    int releases = 0;
    bool wasCut = false;
    for (int i = 0; i < 300; ++i) {
        // A cut is judged by the engine speed from before the step, a release by the speed after
        // it. At a maximum of 7000, for example, both limits lie at 6650.
        const float before = car->engineRPM;
        Steps(1);
        if (car->cutGas && !wasCut) {
            ++cuts;
            EXPECT_GE(before, car->maxEngineRPM * 0.95f);
        }
        if (!car->cutGas && wasCut) {
            ++releases;
            EXPECT_LT(car->engineRPM, car->maxEngineRPM * 0.95f);
        }
        // The pedal in inputs stays at 1 throughout; it is the controller's own throttleInput that
        // the limiter holds at zero.
        if (car->cutGas) {
            EXPECT_EQ(car->throttleInput, 0.0f);
        }
        // The engine may overshoot its maximum a little before the cut bites, by 500 at most.
        EXPECT_LE(car->engineRPM, car->maxEngineRPM + 500.0f);
        wasCut = car->cutGas;
    }
    // More than one cut and release shows the limiter cycling; a single cut that never let go
    // would fail here.
    EXPECT_GT(cuts, 1);
    EXPECT_GT(releases, 1);
}

TEST_F(KitTest, DesignerDataThatDividesByZeroNeverTurnsIntoNaN) {
    struct Case {
        std::string what;
        // Changes a finished car in place, so each case differs from a normal car only in what it
        // spoils.
        std::function<void(KARVO_CarControllerV3&)> spoil;
    };
    const std::vector<Case> cases{
        {"zero gear records",
         [](KARVO_CarControllerV3& car) { car.gears.assign(5, KARVO_CarControllerV3::Gear{}); }},
        {"no gears at all",
         [](KARVO_CarControllerV3& car) {
             // The list and the count are emptied together, so the controller meets a car that
             // consistently has no gears.
             car.gears.clear();
             car.totalGears = 0;
         }},
        {"no high-speed steering speed",
         [](KARVO_CarControllerV3& car) { car.highspeedsteerAngleAtspeed = 0.0f; }},
        {"no idle speed", [](KARVO_CarControllerV3& car) { car.minEngineRPM = 0.0f; }},
        {"rigid suspension",
         [](KARVO_CarControllerV3& car) {
             for (KARVO_WheelCollider* wheel : Wheels(car)) {
                 wheel->wheelCollider()->suspensionDistance = 0.0f;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::Reset();
        Ground();
        KARVO_CarControllerV3* car = Car();
        // Spoiled before the first step: a car that has never moved has a speed of exactly zero.
        c.spoil(*car);
        // A failed ASSERT leaves only this lambda, so the loops below carry on and later steps can
        // report further failures.
        const auto check = [car] {
            ASSERT_TRUE(Finite(car->transform()->position()));
            ASSERT_TRUE(Finite(car->rigid->velocity()));
            ASSERT_TRUE(std::isfinite(car->engineRPM));
            ASSERT_TRUE(std::isfinite(car->steerAngle));
            ASSERT_TRUE(std::isfinite(car->clutchInput));
            for (KARVO_WheelCollider* wheel : Wheels(*car)) {
                ASSERT_TRUE(std::isfinite(wheel->wheelCollider()->steerAngle));
                ASSERT_TRUE(std::isfinite(wheel->wheelCollider()->motorTorque));
                ASSERT_TRUE(std::isfinite(wheel->wheelCollider()->brakeTorque));
            }
        };
        // The car is first checked at rest for 60 steps, where speed is a likely zero divisor, and
        // then for three seconds under gas and steering, where the gear, steering and suspension
        // values come into use.
        for (int i = 0; i < 60; ++i) {
            Steps(1);
            check();
        }
        car->inputs.throttleInput = 1.0f;
        car->inputs.steerInput = 0.5f;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            check();
        }
    }
}

TEST_F(KitTest, NitroBurnsForItsConsumptionAndRefillsOnlyAfterTheStartAndItsDelay) {
    KitCarDescription description;
    description.useNOS = true;
    description.NoS = 100.0f;
    KARVO_CarControllerV3* car = SettledCar(description);
    car->NoSConsumption = 25.0f;
    car->NoSRegenerateStartDelay = 1.0f;
    int emptied = 0;
    // Expecting false in the handler also shows that TriggerNitro raises no "on" event itself; the
    // one event comes when the store runs out.
    engine::ScopedSubscription nitroOff = RaceEvents::OnPlayerCarUseNitro.SubscribeScoped([&](bool on) {
        EXPECT_FALSE(on);
        ++emptied;
    });

    car->TriggerNitro();
    const float lasted = RunUntil(6.0f, [car] { return !car->isUsingNOS; });
    // A store of 100 burnt at 25 per second lasts 4 seconds.
    EXPECT_NEAR(lasted, 4.0f, 0.05f);
    EXPECT_EQ(car->boostInput, 0.0f);
    EXPECT_EQ(emptied, 1);

    // Four seconds is well past the one-second delay, so only the missing race start can be
    // holding the refill back.
    Steps(200);
    EXPECT_EQ(car->NoS, 0.0f) << "no refill before the race starts";

    RaceEvents::RaceStarted();
    // These 50 steps use up just the one-second delay, counted from the race start.
    Steps(50);
    EXPECT_LT(car->NoS, 1.0f) << "the refill waits for its delay";
    Steps(100);
    // Two further seconds bring in about 40, a refill of 20 per second.
    EXPECT_NEAR(car->NoS, 40.0f, 1.0f);
}

TEST_F(KitTest, ANitroConsumptionThatIsNotAPositiveNumberGivesNoNitro) {
    // As a burn time of store over consumption, 50 over 0 would never end and 50 over -25 would be
    // negative. Infinity and NaN are covered too, since a plain check for zero would let them
    // through.
    for (const float consumption :
         {0.0f, -25.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(consumption);
        engine::Engine::Reset();
        KitCarDescription description;
        description.useNOS = true;
        description.NoS = 50.0f;
        KARVO_CarControllerV3* car = SettledCar(description);
        car->NoSConsumption = consumption;
        car->TriggerNitro();
        Steps(2);
        EXPECT_FALSE(car->isUsingNOS);
        EXPECT_EQ(car->boostInput, 0.0f);
        // The store is emptied as well, so the unusable nitro does not linger as a full gauge.
        EXPECT_EQ(car->NoS, 0.0f);
        // The store still refills normally after the start.
        car->NoSRegenerateStartDelay = 0.0f;
        RaceEvents::RaceStarted();
        // With no delay, 51 steps are just over a second, which at 20 per second gives about 20.
        Steps(51);
        EXPECT_NEAR(car->NoS, 20.0f, 0.5f);
    }
}

TEST_F(KitTest, AnOverrideReplacesTheInputForOneFrameOnly) {
    KARVO_CarControllerV3* car = SettledCar();
    KarvoInputOverrider* overrider = car->karvoInputOverrider.get();
    ASSERT_NE(overrider, nullptr);
    car->inputs.throttleInput = 1.0f;
    car->inputs.steerInput = 0.2f;
    // One ordinary step first, so the controller is already following the player's input when the
    // override comes in.
    Steps(1);
    overrider->value_throttleInput = 0.3f;
    overrider->override_throttleInput = true;
    overrider->value_steeringInput = -1.0f;
    overrider->override_presteeringInput = true;
    Steps(1);
    EXPECT_FLOAT_EQ(car->throttleInput, 0.3f);
    EXPECT_FLOAT_EQ(car->steerInput, -1.0f);
    // The player's own value is kept beside the override, which lets the next step return to it.
    EXPECT_FLOAT_EQ(overrider->original_throttleInput, 1.0f);
    // The test does not clear the override flags; the kit must have dropped them after the one
    // step they applied to.
    Steps(1);
    EXPECT_FLOAT_EQ(car->throttleInput, 1.0f);
    EXPECT_NEAR(car->steerInput, 0.2f, 1e-4f);
}

// Stands in for a race phase hook: a behaviour's own physics step, made after the car.
class HandbrakeHolder : public engine::MonoBehaviour {
public:
    // The weak reference turns empty when the car is destroyed, and FixedUpdate then does nothing.
    engine::WeakRef<KARVO_CarControllerV3> car;
    void FixedUpdate() override {
        if (KARVO_CarControllerV3* controller = car.get()) {
            // Writes to the controller's own value and not to its inputs, so it takes effect only
            // if the wheels read it later in the same step.
            controller->handbrakeInput = 1.0f;
        }
    }
};

TEST_F(KitTest, PhaseHooksRunBeforeTheKitAndTheLatePassAfterItsWheels) {
    KARVO_CarControllerV3* car = SettledCar();
    engine::GameObject::Create("Race")->AddComponent<HandbrakeHolder>()->car = car;
    KARVO_WheelCollider* rear = car->RearLeftWheelCollider.get();
    // The values start at -1, so a hook that never ran can't pass the checks.
    float seenBrake = -1.0f;
    float seenStiffness = -1.0f;
    // If the late pass ran before the kit's wheels, their own friction value could replace this
    // 0.1.
    engine::ScopedHook latePass(
        engine::EnginePhase::FixedStep, [rear] { rear->wheelCollider()->forwardFriction.stiffness = 0.1f; },
        engine::FixedStepOrder::LatePhysicsPass);
    // Samples one place ahead of the engine's wheel simulation, so it sees what that simulation is
    // about to use, after the kit and the late pass have written.
    engine::ScopedHook beforeWheels(
        engine::EnginePhase::FixedStep,
        [&] {
            seenBrake = rear->wheelCollider()->brakeTorque;
            seenStiffness = rear->wheelCollider()->forwardFriction.stiffness;
        },
        engine::FixedStepOrder::Wheels - 1);

    // A single step is the point: the handbrake and the friction must both arrive within the step
    // in which they were set.
    Steps(1);
    EXPECT_FLOAT_EQ(seenBrake, car->brakeTorque * rear->handbrakeMultiplier);
    EXPECT_FLOAT_EQ(seenStiffness, 0.1f);
}

TEST_F(KitTest, EveryStaticSubscriptionIsUndoneWhenItsOwnerGoes) {
    const auto counts = [] {
        return std::vector<std::size_t>{RaceEvents::OnRaceStarted.ListenerCount(),
                                        RaceEvents::OnActivateKarvoCamera.ListenerCount(),
                                        RaceEvents::OnPhotoFinishAreaEnter.ListenerCount(),
                                        RaceEvents::OnPhotoFinishAreaExit.ListenerCount(),
                                        KARVO_SceneManager::OnBehaviorChanged.ListenerCount(),
                                        KARVO_SceneManager::OnBehaviourChanged.ListenerCount(),
                                        KARVO_CarControllerV3::OnKARVOPlayerSpawned.ListenerCount()};
    };
    // Taken before the scene manager and the car exist, so it is the level the counts must return
    // to.
    const std::vector<std::size_t> before = counts();
    Ground();
    // The manager is fetched before the car is built, so it is there to hear the car's arrival and
    // record it as the active one.
    KARVO_SceneManager* manager = KARVO_SceneManager::Instance();
    KARVO_CarControllerV3* car = Car();
    Steps(5);
    // Proves that subscriptions were made at all; without it the comparison after the destruction
    // could hold for nothing.
    EXPECT_NE(counts(), before);
    EXPECT_EQ(manager->activePlayerVehicle.get(), car);

    engine::Object::DestroyImmediate(car->gameObject());
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(counts(), before);
    // Raises the events once the owners are gone, so a handler left behind would run on a
    // destroyed object here.
    RaceEvents::RaceStarted();
    RaceEvents::ActivateKarvoCamera(true);
    RaceEvents::PhotoFinishAreaEnter();
    KARVO_SceneManager::SetBehavior(2);
    Steps(5);
}

TEST_F(KitTest, TheSettingsAssetStopsListeningWhenItsRegistryGoes) {
    const std::size_t before = RaceEvents::OnChangeInputController.ListenerCount();
    {
        // The registry lives only as long as this block. Its end must take the settings asset and
        // its one subscription with it, so settings may not be used after the brace.
        engine::ScopedResources resources(engine::Resources::DefaultFolder());
        KARVO_Settings* settings = KARVO_Settings::Instance();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(RaceEvents::OnChangeInputController.ListenerCount(), before + 1);
        engine::LogCapture log;
        RaceEvents::FireOnChangeInputController(3);
        EXPECT_EQ(settings->controllerSelectedIndex, 3);
        EXPECT_TRUE(log.Contains("INPUT CONTROLLER IS CHANGED FROM EVENT TO: LogitechSteeringWheel"));
    }
    EXPECT_EQ(RaceEvents::OnChangeInputController.ListenerCount(), before);
    // Raised with the asset gone, this must reach no handler of it.
    RaceEvents::FireOnChangeInputController(1);
}

TEST_F(KitTest, APlayerCarIsAnnouncedWhenItComesAndWhenItGoesAndAComputerCarIsNot) {
    std::vector<KARVO_CarControllerV3*> spawned;
    std::vector<KARVO_CarControllerV3*> destroyed;
    // Both subscriptions are in place before a car is built, since the arrival is announced while
    // the car is being created.
    engine::ScopedSubscription onSpawn = KARVO_CarControllerV3::OnKARVOPlayerSpawned.SubscribeScoped(
        [&](KARVO_CarControllerV3* car) { spawned.push_back(car); });
    engine::ScopedSubscription onDestroy = KARVO_CarControllerV3::OnKARVOPlayerDestroyed.SubscribeScoped(
        [&](KARVO_CarControllerV3* car) { destroyed.push_back(car); });
    Ground();
    KARVO_CarControllerV3* player = Car();
    KitCarDescription computer;
    // This flag is what marks the car as computer driven and keeps it out of the spawn notice.
    computer.externalController = true;
    computer.position = {10.0f, 0.3f, 0.0f};
    KARVO_CarControllerV3* opponent = Car(computer);
    EXPECT_EQ(spawned, std::vector<KARVO_CarControllerV3*>{player});
    engine::Object::DestroyImmediate(opponent->gameObject());
    engine::Object::DestroyImmediate(player->gameObject());
    // The destruction notice, unlike the spawn notice, comes for the computer car too, hence two
    // entries. Only the count is checked, because the stored pointers no longer lead to living
    // cars.
    EXPECT_EQ(destroyed.size(), 2u);
}
