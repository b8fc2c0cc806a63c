/*
 * Checks the engine sound at two levels: the sweep pattern of a drifting car, stepped on its own
 * with a fixed seed, and the component that feeds the player, run in a race scene. The pattern
 * test reduces many small steps to a list of sweeps and checks that list run by run. The scene
 * tests write driving values into one shared holder, let frames pass and read what reached the
 * synth. The race flag and the holder's registry have to be set up before a car is switched on.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/audio/EngineSoundPlayer.h"
#include "engine/log/LogCapture.h"
#include "game/foundation/variables/AnimationCurve_SO.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/sound/CarEngineAudioManagerRev.h"
#include "game/vehicle/sound/CarEngineAudioWhileDrifting.h"
#include "game/vehicle/sound/CarSound_SO.h"

#include <vector>

using namespace Zentavo;
using Common::RaceType;
using Sound::Car::CarEngineAudioManagerRev;
using Sound::Car::CarEngineAudioWhileDrifting;

namespace {

// One rise of the rev value. The fields are read right after the value drops back, so they
// describe the sweep that begins there, not the one that ended.
struct Sweep {
    float start;
    float speed;
    CarEngineAudioWhileDrifting::RevType type;
};

// The sweeps the pattern plays over seconds of drifting, as (start, speed, kind).
std::vector<Sweep> Sweeps(CarEngineAudioWhileDrifting& pattern, float seconds) {
    const engine::AnimationCurve identity = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // No drop comes before the first sweep, so it is recorded from the starting state before any
    // step.
    std::vector<Sweep> sweeps{{pattern.RevValue(), pattern.LerpSpeed(), pattern.CurrentRevType()}};
    // A sweep is noticed only by comparing the value across one step, so steps must stay short
    // enough that none restarts and climbs past its old value unseen.
    for (float time = 0.0f; time < seconds; time += 0.005f) {
        const float before = pattern.RevValue();
        pattern.GetRpmForAudio(0.005f, identity);
        if (pattern.RevValue() < before) {
            sweeps.push_back({pattern.RevValue(), pattern.LerpSpeed(), pattern.CurrentRevType()});
        }
    }
    return sweeps;
}

} // namespace

TEST(DriftRevPatternTest, ShortAndLongRunsTakeTurns) {
    // The seed is set before the pattern is built, so any random draw in its constructor repeats
    // as well.
    engine::Random::InitState(3);
    CarEngineAudioWhileDrifting pattern{Sound::Car::CarEngineAudioWhileDriftingData{}};
    const std::vector<Sweep> sweeps = Sweeps(pattern, 60.0f);
    using Type = CarEngineAudioWhileDrifting::RevType;
    ASSERT_GT(sweeps.size(), 20u);
    // It opens with a short run of two sweeps at speed 1, the first from 0.
    EXPECT_EQ(sweeps[0].start, 0.0f);
    EXPECT_EQ(sweeps[0].speed, 1.0f);
    EXPECT_NEAR(sweeps[1].start, 0.6f, 1e-6f);
    EXPECT_EQ(sweeps[1].speed, 1.0f);
    EXPECT_EQ(sweeps[2].type, Type::Long);

    // The two opening sweeps run at speed 1, outside the 2 to 3 range demanded of later short
    // runs, so the walk starts at index 2.
    std::size_t i = 2;
    int runs = 0;
    while (i < sweeps.size()) {
        // end stops one past the run: long sweeps at 2, 3 and 4 give end 5 and length 3.
        std::size_t end = i;
        while (end < sweeps.size() && sweeps[end].type == sweeps[i].type) {
            ++end;
        }
        const std::size_t length = end - i;
        // Time may run out inside the last run, so its length is not checked, though its starts
        // and speeds are.
        const bool complete = end < sweeps.size();
        if (sweeps[i].type == Type::Long) {
            if (complete) {
                EXPECT_TRUE(length == 2 || length == 3) << "long run of " << length;
            }
            for (std::size_t s = i; s < end; ++s) {
                // The range is 0.6 give or take a fifth (0.48 to 0.72), with a little slack for
                // float rounding.
                EXPECT_GE(sweeps[s].start, 0.48f - 1e-5f);
                EXPECT_LE(sweeps[s].start, 0.72f + 1e-5f);
                EXPECT_GE(sweeps[s].speed, 0.5f);
                EXPECT_LE(sweeps[s].speed, 1.0f);
            }
        } else {
            if (complete) {
                EXPECT_TRUE(length >= 4 && length <= 7) << "short run of " << length;
            }
            for (std::size_t s = i; s < end; ++s) {
                EXPECT_NEAR(sweeps[s].start, 0.6f, 1e-6f);
                EXPECT_EQ(sweeps[s].speed, sweeps[i].speed) << "a short run keeps one speed";
                EXPECT_GE(sweeps[s].speed, 2.0f);
                EXPECT_LE(sweeps[s].speed, 3.0f);
            }
        }
        ++runs;
        i = end;
    }
    // 21 sweeps, the fewest allowed above, leave 19 after the opening. Even the longest runs, 3 +
    // 7 + 3 + 6, make four of them.
    EXPECT_GE(runs, 4);
}

namespace {

// The player's engine sound in a race scene, with the shipped four-cylinder model.
class EngineSoundTest : public VehicleRaceTest {
protected:
    void SetUp() override {
        VehicleRaceTest::SetUp();
        // This flag is global and outlives the fixture, so TearDown has to clear it for later
        // tests.
        Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = true;
        engine::GameObject* registry = engine::GameObject::Create("Race References");
        registry->AddComponent<InGameSystem::ReferenceManager_RacingSystem>()
            ->playerActiveCarKarvoValuesHolder = &holder;
        sound = engine::Resources::Load<CarSystem::CarSound_SO>("CarSound_I4");
        ASSERT_NE(sound, nullptr);
    }
    void TearDown() override {
        Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = false;
        VehicleRaceTest::TearDown();
    }

    // Builds a car with its sound already chosen and runs one frame, so the component has started
    // when the caller gets it.
    CarEngineAudioManagerRev* Manager(RaceType raceType, CarSystem::CarSound_SO* carSound) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        // The car stays inactive until SetCarSound has run; otherwise the component could start
        // without a sound or race type.
        car->SetActive(false);
        auto* manager = car->AddComponent<CarEngineAudioManagerRev>();
        manager->SetCarSound(carSound, raceType);
        car->SetActive(true);
        Steps(1);
        return manager;
    }

    // The registry keeps only this object's address. As a fixture member it outlives TearDown, and
    // each test gets a fresh one.
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO holder;
    CarSystem::CarSound_SO* sound = nullptr;
};

} // namespace

TEST_F(EngineSoundTest, EngineSpeedFollowsTheRaceTypesCurveOrTheDriftPattern) {
    struct Case {
        RaceType raceType;
        bool drifting;
        float driftAngle;
        bool pattern;
    };
    // The pattern needs both drifting and an angle above 35: 35 still uses the curve, 36 does not,
    // and 80 without drifting does. The race type does not matter to that choice.
    const std::vector<Case> cases = {{RaceType::DRAG, false, 0, false},
                                     {RaceType::STREET, true, 35, false},
                                     {RaceType::DRIFT, true, 36, true},
                                     {RaceType::DRAG, true, 50, true},
                                     {RaceType::DRIFT, false, 80, false}};
    for (const Case& c : cases) {
        // The holder is shared by all cases. A drift left over from the last one would advance the
        // new car's pattern during its start-up frame.
        holder.IsDrifting().Value = false;
        CarEngineAudioManagerRev* manager = Manager(c.raceType, sound);
        holder.Rpm().Value = 4000.0f;
        holder.IsDrifting().Value = c.drifting;
        holder.DriftAngle().Value = c.driftAngle;
        engine::Time::deltaTime = 0.02f;
        const Common::AnimationCurve_SO* curve =
            c.raceType == RaceType::DRAG ? sound->DragCurve() : sound->StreetAndDriftCurve();
        // The pattern opens at 0 with speed 1, so its first step of 0.02 s lands on 0.02, where
        // the drifting curve is read.
        const float expected = c.pattern ? sound->DriftingCurve()->Evaluate(0.02f) : curve->Evaluate(4000.0f);
        EXPECT_NEAR(manager->GetRpmForAUDIO(), expected, 1e-5f)
            << static_cast<int>(c.raceType) << " drifting " << c.drifting << " at " << c.driftAngle;
    }
}

TEST_F(EngineSoundTest, ThePlayerIsFedEveryFrame) {
    CarEngineAudioManagerRev* manager = Manager(RaceType::STREET, sound);
    engine::EngineSoundPlayer* player = manager->engineSimulator.get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->synth(), nullptr);
    EXPECT_TRUE(player->isRunning());
    holder.ThrottleInput().Value = -0.5f;
    holder.Rpm().Value = 7000.0f;
    holder.Gear().Value = 3;
    holder.Speed().Value = 120.0f;
    Steps(1);
    EXPECT_EQ(player->synth()->throttle(), 0.5f) << "the sound never gets a negative throttle";
    // The synth gets the curve's output, not the raw engine speed: 7000 comes out as 1.
    EXPECT_NEAR(player->synth()->rpm(), 1.0f, 1e-5f);
    EXPECT_EQ(player->synth()->gear(), 3);
    EXPECT_EQ(player->synth()->speed(), 120.0f);
    EXPECT_NEAR(player->synth()->volume(), sound->Volume(), 1e-6f);
}

TEST_F(EngineSoundTest, AMissingModelLeavesTheCarSilent) {
    CarSystem::CarSound_SO missing;
    missing.soundName = "NoSuchEngine";
    // The capture must exist before the car is made, because the failed load is logged while
    // Manager runs.
    engine::LogCapture log;
    CarEngineAudioManagerRev* manager = Manager(RaceType::STREET, &missing);
    EXPECT_TRUE(log.Contains("No asset:44100/NoSuchEngine"));
    EXPECT_EQ(manager->engineSimulator.get(), nullptr);
    // Frames must also pass without a crash while there is no player.
    Steps(3);
}

TEST_F(EngineSoundTest, OutsideARaceTheSoundSwitchesItselfOff) {
    // SetUp turned the flag on, so it is cleared before the car starts. The sound itself is valid,
    // which leaves the flag as the reason for the missing player.
    Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = false;
    CarEngineAudioManagerRev* manager = Manager(RaceType::STREET, sound);
    EXPECT_FALSE(manager->enabled());
    EXPECT_EQ(manager->engineSimulator.get(), nullptr);
}
