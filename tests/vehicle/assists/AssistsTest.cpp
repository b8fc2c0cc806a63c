/*
 * Tests the aids that act on a car's inputs: overrides that last one frame, the burnout before the
 * start, and automatic gas with its brake zones. A test first calls PlayerCar, which builds the
 * race and fills the shared race and kit pointers. It then raises race events, lets time pass or
 * calls an update by hand, and reads the result from the kit or from the holder's variables. The
 * brake-zone arithmetic is also checked by itself, without a car.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/assists/BurnoutController.h"
#include "game/vehicle/assists/PlayerVehicleAutoGasAndBrake.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Zentavo;
using Common::RaceType;
using KARVOTranslator::PlayerVehicleAutoGasAndBrake;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

class AssistsTest : public VehicleRaceTest {
protected:
    // Call this before using race or kit, which are null until then. Race comes first inside,
    // because it builds the track that the spawn point is taken from.
    KARVOTranslator::PlayerKarvoProxyController&
    PlayerCar(RaceType raceType, Common::CarControlType control = Common::CarControlType::MANUEL) {
        race = &Race("TestGround", raceType, true, control);
        auto* proxy =
            race->SpawnPlayer(Vehicle::RaceCarTemplates::Load(raceType, true), track.spawnPoints[0]);
        kit = race->Kit(*proxy);
        return *proxy;
    }
    // Steps by 1/60 s instead of the base fixture's 0.02 s. The burnout's expected throttle is
    // worked out with this frame length.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
    }

    Vehicle::TestRaceDriver* race = nullptr;
    KARVO_CarControllerV3* kit = nullptr;
};

} // namespace

TEST_F(AssistsTest, AnOverrideActsForOneFrameOnly) {
    KARVOTranslator::PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    race->StartRace();
    kit->inputs.throttleInput = 1.0f;
    Frames(2);
    ASSERT_EQ(kit->throttleInput, 1.0f);
    proxy.GetKarvoInputOverrideProxy().OverrideThrottleInput(0.3f, false);
    proxy.GetKarvoInputOverrideProxy().OverrideSteeringInput(-0.5f, true);
    Frames(1);
    // The override replaces what the car uses, while the driver's own throttle of 1 stays readable
    // as the original.
    EXPECT_EQ(kit->throttleInput, 0.3f);
    EXPECT_EQ(kit->steerInput, -0.5f);
    EXPECT_EQ(proxy.GetKarvoInputOverrideProxy().GetOriginalThrottleInput(), 1.0f);
    // Nothing renews the override, so it lapses after this frame. An assist that wants to keep
    // hold of an input has to override it again each frame.
    Frames(1);
    EXPECT_EQ(kit->throttleInput, 1.0f);
    EXPECT_EQ(kit->steerInput, 0.0f);
}

TEST_F(AssistsTest, ThePlayersBurnoutRevsWhileAnOpponentsIsFlatOut) {
    KARVOTranslator::PlayerKarvoProxyController& proxy = PlayerCar(RaceType::STREET);
    auto* opponent =
        race->SpawnAI(Vehicle::RaceCarTemplates::Load(RaceType::STREET, false), {{10, 0, 0}, 0}, 0, 1);
    RaceEvents::BurnoutBeforeRace(RaceType::STREET, false);
    RaceEvents::StartWheelSpin();
    Frames(1);
    // A frame of 1/60 s covers 10/60 of the gap of 0.5, so the throttle goes from 0.6 to about
    // 0.683.
    EXPECT_NEAR(race->PlayerHolder().ThrottleInput().Value, 0.6f + 0.5f * (10.0f / 60.0f), 1e-5f)
        << "from 0.6 toward 1.1 at a factor of 10 a second";
    EXPECT_EQ(race->AIHolder(0).ThrottleInput().Value, 1.0f);
    EXPECT_FALSE(kit->canControl) << "the burnout has the wheel";

    // Both start values lie outside the range expected below, so real samples have to replace them
    // during the 20 seconds.
    float lowest = 2.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        lowest = std::min(lowest, race->PlayerHolder().ThrottleInput().Value);
        highest = std::max(highest, race->PlayerHolder().ThrottleInput().Value);
        ASSERT_EQ(race->AIHolder(0).ThrottleInput().Value, 1.0f);
    }
    // The throttle has to swing and not settle: it dips below 0.55 and climbs above 0.98. Easing
    // covers only part of the gap each frame, so it stays under its target of 1.1.
    EXPECT_LT(lowest, 0.55f);
    EXPECT_GT(lowest, 0.4f);
    EXPECT_GT(highest, 0.98f);
    EXPECT_LT(highest, 1.1f);

    race->StartRace();
    Frames(1);
    EXPECT_TRUE(kit->canControl) << "the start gives the car back";
    EXPECT_TRUE(race->Kit(*opponent)->canControl);
    EXPECT_FALSE(proxy.Burnout().IsBurnoutEnabled());
}

TEST_F(AssistsTest, DragCarsOnlyGetTheSlidePushScaledByTheirThrottle) {
    KARVOTranslator::PlayerKarvoProxyController& proxy = PlayerCar(RaceType::DRAG);
    // One second to settle, so that the springs' own rocking is not taken for a push.
    Steps(50);
    RaceEvents::BurnoutBeforeRace(RaceType::DRAG, true);
    EXPECT_FALSE(proxy.Burnout().IsBurnoutRequested()) << "a drag race never asks for a burnout";
    RaceEvents::StartWheelSpin();

    // The largest pitch rate over ten steps: the pushes on the driven (rear) wheels tip the car.
    const auto pitchKick = [&](float throttle) {
        kit->inputs.throttleInput = throttle;
        float kick = 0.0f;
        for (int i = 0; i < 10; ++i) {
            Steps(1);
            // The sign is dropped because a tip either way counts, and the maximum is kept because
            // a push may die down within the ten steps.
            kick = std::max(kick, std::abs(kit->rigid->angularVelocity().x));
        }
        return kick;
    };
    // Idle is measured first: after the full-throttle push the car could still be rocking.
    const float idle = pitchKick(0.0f);
    EXPECT_EQ(race->PlayerHolder().ThrottleInput().Value, 0.0f)
        << "the burnout writes no throttle of its own in a drag race";
    const float full = pitchKick(1.0f);
    EXPECT_LT(idle, 1e-3f);
    EXPECT_GT(full, 0.01f) << "the rear wheels are pushed at full throttle";
    EXPECT_TRUE(kit->canControl);
}

// Throttle is 1.9 minus the share and brake is five times what exceeds 1, both held between 0 and
// 1. At a share of 1.2 that gives 0.7 and full brake.
TEST(AutoGasAndBrakeTest, BrakeZonesEaseTheThrottleAndBrakeToTheirSpeed) {
    struct Case {
        float speedShare;
        float throttle;
        float brake;
    };
    for (const Case& c : std::vector<Case>{{0.5f, 1, 0},
                                           {0.9f, 1, 0},
                                           {1.0f, 0.9f, 0},
                                           {1.1f, 0.8f, 0.5f},
                                           {1.2f, 0.7f, 1},
                                           {1.5f, 0.4f, 1},
                                           {2.0f, 0, 1}}) {
        EXPECT_NEAR(PlayerVehicleAutoGasAndBrake::ZoneThrottle(60.0f * c.speedShare, 60.0f), c.throttle,
                    1e-5f);
        EXPECT_NEAR(PlayerVehicleAutoGasAndBrake::ZoneBrake(60.0f * c.speedShare, 60.0f), c.brake, 1e-5f);
    }
    // Here the share would divide by zero, so the stop has to be a case of its own, for a standing
    // car too.
    for (const float speed : {0.0f, 40.0f}) {
        EXPECT_EQ(PlayerVehicleAutoGasAndBrake::ZoneThrottle(speed, 0.0f), 0.0f) << "a zone of 0 means stop";
        EXPECT_EQ(PlayerVehicleAutoGasAndBrake::ZoneBrake(speed, 0.0f), 1.0f);
    }
}

TEST_F(AssistsTest, AutomaticGasBrakesInZonesUnlessNitroBurns) {
    KARVOTranslator::PlayerKarvoProxyController& proxy =
        PlayerCar(RaceType::STREET, Common::CarControlType::AUTO_GAS);
    PlayerVehicleAutoGasAndBrake& autoGas = *proxy.playerVehicleAutoGasAndBrake;
    ASSERT_TRUE(autoGas.isAutoGas);
    EXPECT_TRUE(kit->isPlayerThrottleAutomatic);
    race->StartRace();

    RaceEvents::BrakeZoneEntered(true, proxy.transform(), 60.0f);
    // The speed is set and the update called by hand, with no engine step between that could
    // change the speed.
    kit->speed = 90.0f;
    autoGas.FixedUpdateAfterRaceStarted();
    // 90 in a zone of 60 is a share of 1.5, so the throttle is 0.4 and the brake is at its limit.
    EXPECT_NEAR(kit->throttleAutomaticValue, 0.4f, 1e-5f);
    EXPECT_EQ(kit->inputs.brakeInput, 1.0f);

    // Nitro overrules the zone for the gas only. The brake is not written at all in this case and
    // keeps its value.
    race->PlayerHolder().NitroValue().Value = 1.0f;
    autoGas.FixedUpdateAfterRaceStarted();
    EXPECT_EQ(kit->throttleAutomaticValue, autoGas.gasInput);
    EXPECT_EQ(kit->inputs.brakeInput, 1.0f) << "the last brake input stays";

    // Leaving the zone has to release the brake within the event itself, as no update runs before
    // the check. Otherwise the last value would go on braking the car.
    RaceEvents::BrakeZoneEntered(false, proxy.transform(), 0.0f);
    EXPECT_EQ(kit->inputs.brakeInput, 0.0f);
    // With the nitro out as well, the gas must stay at gasInput, which shows that the zone is
    // really forgotten.
    race->PlayerHolder().NitroValue().Value = 0.0f;
    autoGas.FixedUpdateAfterRaceStarted();
    EXPECT_EQ(kit->throttleAutomaticValue, autoGas.gasInput);
}
