/*
 * Checks the proxies that stand between the race and the kit cars, for the player and for AI
 * opponents. Race events, race type and car stats go in through the proxy and must show on the
 * kit; the kit's speed, gear and rpm come back through a holder that the race reads. A test spawns
 * a car through the race driver, usually runs some steps, raises an event or calls the proxy, and
 * steps again before it reads the result. Events are static and reach every listening car, so
 * several tests check that a car reacts only to its own and stops listening once destroyed.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace Zentavo;
using Common::CarClass;
using Common::RaceType;
using Common::VehicleMode;
using KARVOTranslator::AIKarvoProxyController;
using KARVOTranslator::PlayerKarvoProxyController;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

// A race on the flat ground with the player's car of the race type, set up and settled.
class ProxyTest : public VehicleRaceTest {
protected:
    // Stores the driver that Kit() and the tests use, so it has to run before either of them.
    PlayerKarvoProxyController& PlayerCar(RaceType raceType, bool automaticGears = true) {
        driver = &Race("TestGround", raceType, automaticGears);
        auto* proxy =
            driver->SpawnPlayer(Vehicle::RaceCarTemplates::Load(raceType, true), track.spawnPoints[0]);
        EXPECT_NE(proxy, nullptr);
        return *proxy;
    }
    KARVO_CarControllerV3& Kit(const KARVOTranslator::KarvoProxyControllerBase& proxy) const {
        return *driver->Kit(proxy);
    }

    Vehicle::TestRaceDriver* driver = nullptr;
};

} // namespace

TEST_F(ProxyTest, RaceTypePicksThePresetAndNitroDelay) {
    struct Case {
        RaceType raceType;
        VehicleMode preset;
        float regenerateDelay;
    };
    // The cast value 7 shows the fallback for a type without its own choice: the DRIFT preset with
    // the 10 s delay. One proxy is initialised again for each case, so Init must replace the
    // earlier preset and delay.
    const std::vector<Case> cases = {{RaceType::DRIFT, VehicleMode::DRIFT_STRAIGHT, 10.0f},
                                     {RaceType::DRAG, VehicleMode::DRAG, 5.0f},
                                     {RaceType::STREET, VehicleMode::STREET, 10.0f},
                                     {static_cast<RaceType>(7), VehicleMode::DRIFT, 10.0f}};
    PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    for (const Case& c : cases) {
        proxy.Init(driver->GearTable(), &driver->PlayerHolder(), nullptr, c.raceType, CarClass::E, nullptr,
                   nullptr);
        EXPECT_EQ(Kit(proxy).LastVehicleMode, c.preset) << static_cast<int>(c.raceType);
        EXPECT_EQ(Kit(proxy).NoSRegenerateStartDelay, c.regenerateDelay) << static_cast<int>(c.raceType);
    }
}

TEST_F(ProxyTest, CarStatsTuneTheKit) {
    struct Case {
        CarClass carClass;
        float handlingRatio;
        float forwardFrictionRatio;
        float nosMultiplier;
    };
    // The friction ratio ends above the handling ratio by 0.1 for class C and by 0.2 for class A;
    // the class E case goes in at -0.1 and comes out at 0. The nitro multiplier grows from A over
    // C to E.
    const std::vector<Case> cases = {
        {CarClass::C, 0.3f, 0.4f, 5.75f}, {CarClass::E, -0.1f, 0.0f, 7.0f}, {CarClass::A, 0.0f, 0.2f, 4.5f}};
    PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    for (const Case& c : cases) {
        proxy.Init(driver->GearTable(), &driver->PlayerHolder(), nullptr, RaceType::STREET, c.carClass,
                   nullptr, nullptr);
        proxy.SetCarStats(230.0, 0.5f, 410.0, 0.5f, 180.0, c.handlingRatio, 0.04, 0.5f, c.carClass);
        KARVO_CarControllerV3& kit = Kit(proxy);
        EXPECT_NEAR(kit.forwardFrictionRatio, c.forwardFrictionRatio, 1e-6f);
        EXPECT_NEAR(kit.nosMultiplierBasedOnClass, c.nosMultiplier, 1e-5f);
        EXPECT_EQ(kit.maxEngineTorque, 410.0f);
        EXPECT_EQ(kit.maxspeed, 230.0f);
        // Consumption is the reciprocal of the nitro stat: 1 / 0.04 = 25 per second, which uses up
        // 100 in 4 s.
        EXPECT_NEAR(kit.NoSConsumption, 25.0f, 1e-3f) << "0.04 empties a full store in 4 s";
        // The number of gears is also the key of the ratio table, hence the lookup under 5 below.
        // The last gear has to reach the car's top speed of 230.
        ASSERT_EQ(kit.gears.size(), 5u);
        EXPECT_EQ(kit.gears.back().maxSpeed, 230);
        EXPECT_EQ(kit.gears.front().maxRatio, driver->GearTable()->GearAndRatiosDict().at(5).front());
    }
}

TEST_F(ProxyTest, ANitroStatOfZeroOrBelowKeepsTheConsumption) {
    PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    // The smallest double is above zero, but it becomes zero as a float and its reciprocal is not
    // finite. A mere test for values at or below zero would let it through.
    for (const double nitro : {0.0, -0.2, std::numeric_limits<double>::denorm_min()}) {
        Kit(proxy).NoSConsumption = 25.0f;
        engine::LogCapture log;
        proxy.SetCarStats(200.0, 0, 300.0, 0, 150.0, 0, nitro, 0, CarClass::E);
        EXPECT_EQ(Kit(proxy).NoSConsumption, 25.0f) << nitro;
        EXPECT_TRUE(log.Contains("nitro stat")) << nitro;
    }
}

TEST_F(ProxyTest, AGearCountWithoutRatiosIsAContentError) {
    PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    const auto gearsBefore = Kit(proxy).gears;
    // The ratio table has no entry for nine gears. The lookup must throw rather than go on with
    // made-up ratios, and the gear list must keep its size.
    Kit(proxy).gears.resize(9);
    EXPECT_THROW(proxy.SetCarStats(200.0, 0, 300.0, 0, 150.0, 0, 0.04, 0, CarClass::E), std::out_of_range);
    EXPECT_EQ(Kit(proxy).gears.size(), 9u);
}

TEST_F(ProxyTest, HolderMirrorsTheKit) {
    PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO& holder = driver->PlayerHolder();
    Steps(25);
    EXPECT_EQ(holder.Gear().Value, 1) << "the kit's first gear is gear 1 to the race";
    driver->StartRace();
    Kit(proxy).inputs.throttleInput = 1.0f;
    Steps(150);
    KARVO_CarControllerV3& kit = Kit(proxy);
    // Shows first that the car is really moving; at a standstill the comparisons below could pass
    // with values that were never updated.
    EXPECT_GT(holder.Speed().Value, 15.0f);
    EXPECT_EQ(holder.Gear().Value, kit.currentGear + 1);
    EXPECT_NEAR(holder.Speed().Value, kit.speed, 5.0f) << "one physics step behind at most";
    EXPECT_NEAR(holder.Rpm().Value, kit.engineRPM, 600.0f);
    // Throttle, torque and final ratio are not changing at this point, so they are compared
    // exactly, while speed and rpm get a tolerance.
    EXPECT_EQ(holder.ThrottleInput().Value, kit.ThrottleInput());
    EXPECT_EQ(holder.MaxEngineTorque().Value, kit.maxEngineTorque);
    EXPECT_EQ(holder.FinalRatio().Value, kit.finalRatio);
}

TEST_F(ProxyTest, StreetCarShiftsByItself) {
    PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    Steps(25);
    driver->StartRace();
    Kit(proxy).inputs.throttleInput = 1.0f;
    std::vector<int> gears{Kit(proxy).currentGear};
    // The result is not checked, because a timeout shows in the list anyway: it would end before
    // gear 3. Recording every change also exposes a skipped gear or a shift back down.
    RunUntil(25.0f, [&] {
        if (Kit(proxy).currentGear != gears.back()) {
            gears.push_back(Kit(proxy).currentGear);
        }
        return Kit(proxy).currentGear >= 3;
    });
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3})) << "one gear at a time, upward only";
}

TEST_F(ProxyTest, ShiftRequestsReachTheKitButNotBelowFirstGear) {
    // Automatic gears are off, so a change of gear can come only from the events raised here. The
    // steps after each event give the shift time to finish.
    PlayerKarvoProxyController& proxy = PlayerCar(RaceType::DRAG, false);
    KARVO_CarControllerV3& kit = Kit(proxy);
    Steps(10);
    RaceEvents::PlayerCarGearShift(Common::GearShift::DOWN);
    Steps(30);
    EXPECT_EQ(kit.currentGear, 0);
    EXPECT_EQ(kit.direction, 1) << "a down-shift in first gear never selects reverse";
    RaceEvents::PlayerCarGearShift(Common::GearShift::UP);
    Steps(30);
    EXPECT_EQ(kit.currentGear, 1);
    RaceEvents::PlayerCarGearShift(Common::GearShift::DOWN);
    Steps(30);
    EXPECT_EQ(kit.currentGear, 0);
}

TEST_F(ProxyTest, EventsAboutAnotherCarAreIgnored) {
    PlayerKarvoProxyController& player = PlayerCar(RaceType::STREET);
    auto* other =
        driver->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::STREET, false), {{10, 0, 0}, 0}, 0, 1);
    ASSERT_NE(other, nullptr);
    Steps(5);
    // The transform names the car an event is meant for. Both cars hear the event, and only the
    // one whose transform matches may act on it.
    RaceEvents::SetCarBehaviour(other->transform(), VehicleMode::STREET_DRIFT);
    EXPECT_EQ(Kit(*other).LastVehicleMode, VehicleMode::STREET_DRIFT);
    EXPECT_EQ(Kit(player).LastVehicleMode, VehicleMode::STREET);

    RaceEvents::BrakeZoneEntered(true, player.transform(), 40.0f);
    EXPECT_FALSE(other->karvoAICarController->inBrakeZone);
    // The same event with the opponent's transform must work; otherwise the check above would also
    // pass for a car that does not listen at all.
    RaceEvents::BrakeZoneEntered(true, other->transform(), 40.0f);
    EXPECT_TRUE(other->karvoAICarController->inBrakeZone);
    EXPECT_EQ(other->karvoAICarController->maximumSpeedInBrakeZone, 40.0f);
}

// The opponent is spawned with index 5 in a field of 7, and its waypoint offset follows the index.
// Until the race starts it has no control and its handbrake is on; one step after the start both
// must have changed.
TEST_F(ProxyTest, OpponentGetsItsIndexLaneAndControlAtTheStart) {
    PlayerCar(RaceType::STREET);
    auto* opponent =
        driver->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::STREET, false), {{10, 0, 0}, 0}, 5, 7);
    KARVO_AICarController& ai = *opponent->karvoAICarController;
    EXPECT_EQ(ai.aiIndex, 5);
    EXPECT_EQ(ai.AICount(), 7);
    EXPECT_EQ(ai.WaypointOffsetIndex, 5);
    EXPECT_TRUE(Kit(*opponent).externalController);
    Steps(5);
    EXPECT_FALSE(Kit(*opponent).canControl);
    EXPECT_EQ(Kit(*opponent).handbrakeInput, 1.0f) << "held on the grid";
    driver->StartRace();
    Steps(1);
    EXPECT_TRUE(Kit(*opponent).canControl);
    EXPECT_EQ(Kit(*opponent).handbrakeInput, 0.0f);
}

TEST_F(ProxyTest, FinishedCarsSlowDownByRaceType) {
    struct Case {
        RaceType raceType;
        float perStep;
        float steer;
    };
    // Each physics step multiplies the speed by the factor: from 20 a drift car drops to 19.64 and
    // a street car to 19.92. The drift car also steers fully to one side, while the street car
    // keeps straight.
    for (const Case& c : {Case{RaceType::DRIFT, 0.982f, 1.0f}, Case{RaceType::STREET, 0.996f, 0.0f}}) {
        engine::Engine::Reset();
        PlayerKarvoProxyController& proxy = PlayerCar(c.raceType);
        Steps(25);
        driver->StartRace();
        KARVO_CarControllerV3& kit = Kit(proxy);
        engine::Rigidbody& body = *kit.rigid;
        Common::FloatVariable raceTime;
        raceTime.Value = 42.5f;
        // Lifted off the ground so only the slowing acts on the car.
        body.useGravity = false;
        proxy.transform()->SetPosition({0, 50, 0});
        // The car was moved through its transform, so the physics has to take over the new
        // position before the velocity is set and the step is measured.
        engine::Physics::SyncTransforms();
        body.SetVelocity({0, 0, 20});
        RaceEvents::RaceIsOverForCar(proxy.transform(), &raceTime);
        EXPECT_EQ(driver->PlayerHolder().RaceFinishTime().Value, 42.5f);
        EXPECT_TRUE(driver->PlayerHolder().IsRaceOverForThisCar().Value);
        const float before = body.velocity().z;
        Steps(1);
        EXPECT_NEAR(body.velocity().z / before, c.perStep, 1e-4f) << "one slowing per physics step";
        EXPECT_FALSE(kit.canControl);
        // The steering is read one step later than the slowing, after the finished state has had
        // another step to reach the kit's input.
        Steps(1);
        EXPECT_NEAR(kit.steerInput, c.steer, 1e-4f);
    }
}

// The counts are taken before any car exists and must be the same again after both cars are gone.
// They are compared with this baseline, not with zero, so listeners that were there before do not
// matter.
TEST_F(ProxyTest, AGoneCarLeavesNoListenerBehind) {
    const std::size_t raceStart = RaceEvents::OnRaceStarted.ListenerCount();
    const std::size_t shifts = RaceEvents::OnPlayerCarGearShift.ListenerCount();
    const std::size_t zones = RaceEvents::OnBrakeZoneEntered.ListenerCount();
    const std::size_t gearChanges = KARVO_CarControllerV3::OnGearChangedTo.ListenerCount();
    const std::size_t aiSpawns = KARVO_AICarController::OnKARVOAISpawned.ListenerCount();
    PlayerKarvoProxyController& player = PlayerCar(RaceType::STREET);
    auto* opponent =
        driver->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::STREET, false), {{10, 0, 0}, 0}, 0, 1);
    const std::size_t driverStart = RaceEvents::OnRaceStarted.ListenerCount();
    // Proves that spawning really added listeners, without which equal counts at the end would say
    // nothing.
    EXPECT_GT(driverStart, raceStart);
    engine::Object::Destroy(player.gameObject());
    engine::Object::Destroy(opponent->gameObject());
    // The destroyed cars get one step to be removed before the listeners are counted.
    Steps(1);
    EXPECT_EQ(RaceEvents::OnPlayerCarGearShift.ListenerCount(), shifts);
    EXPECT_EQ(RaceEvents::OnBrakeZoneEntered.ListenerCount(), zones);
    EXPECT_EQ(KARVO_CarControllerV3::OnGearChangedTo.ListenerCount(), gearChanges);
    EXPECT_EQ(KARVO_AICarController::OnKARVOAISpawned.ListenerCount(), aiSpawns);
    EXPECT_EQ(RaceEvents::OnRaceStarted.ListenerCount(), raceStart);
    // Raised once more with no car left: a listener that had stayed behind would now run on a
    // destroyed object.
    RaceEvents::RaceStarted();
    RaceEvents::PlayerCarGearShift(Common::GearShift::UP);
}
