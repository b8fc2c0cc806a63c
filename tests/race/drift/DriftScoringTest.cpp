/*
 * Follows drift points from the frame they are earned to the moment they are banked. Each Tick
 * reads the car's shared variables, adds points to the running segment and advances a timer that
 * raises the multiplier. A side change, a long pause, a hard hit, a reset of the car or the end of
 * the race closes the segment; apart from the side change, these also lower the multiplier. Tests
 * write the variables, tick by hand and read the results back from the same holder.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/drift/DriftScoreCalculator.h"
#include "game/race/drift/DriftStatCalculator.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <memory>
#include <vector>

using namespace Zentavo;
using Common::CarClass;
using InGameSystem::DriftScoreCalculator;
using InGameSystem::DriftStatCalculator;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

// A class-E scorer at mean level 0 (400 points per second, multiplier cap 3, a step every 5 s) on
// a car object of its own, with the race started.
class DriftScoringTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        values = std::make_unique<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO>();
        values->EnsureVariables();
        car = engine::GameObject::Create("Drift Car");
        scorer = car->AddComponent<DriftScoreCalculator>();
        scorer->Init(values.get());
        // Put in after Init so that the figures the tests count on hold whatever Init leaves
        // there.
        scorer->driftStatCalculator = DriftStatCalculator(CarClass::E, 0.0);
        // Points count only once the race has started, so the scorer has to be listening before
        // this event is sent.
        RaceEvents::RaceStarted();
    }

    // Frames of 0.02 s with the car drifting (or not) at speed, on the side given by the angle's sign.
    void Drive(float seconds, bool drifting, float speed = 60.0f, float signedAngle = 30.0f) {
        values->isDrifting->SetValue(drifting);
        values->speed->SetValue(speed);
        values->signedDriftAngle->SetValue(signedAngle);
        values->driftAngle->SetValue(signedAngle < 0.0f ? -signedAngle : signedAngle);
        // Adding a half rounds to the nearest frame. Plain truncation could drop one when a
        // quotient such as 4.9 / 0.02 falls just under 245.
        const int frames = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            scorer->Tick(Step);
        }
    }

    float Multiplier() const { return values->driftScoreMultiplier->Value; }
    float Banked() const { return values->currentExactEarnedDriftScoreVariable->Value; }
    float Final() const { return values->finalDriftScore->Value; }

    std::unique_ptr<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO> values;
    engine::GameObject* car = nullptr;
    DriftScoreCalculator* scorer = nullptr;
};

} // namespace

TEST(DriftStatCalculatorTest, FiguresFollowClassAndLevel) {
    struct Case {
        CarClass carClass;
        double level;
        double dps;
        int maxMultiplier;
        float nextMultiplierTime;
    };
    // The points fit a base per class plus 600 times the level to the power 1.5: class C at level
    // 2 gives 600 + 1697.06, and class E at level -1 gives 400 - 600. From E to A the cap rises
    // from 3 to 7 while the time per step falls from 5 s to 3 s.
    const std::vector<Case> cases = {
        {CarClass::E, 0.0, 400.0, 3, 5.0f},
        {CarClass::E, 1.0, 1000.0, 3, 5.0f},
        {CarClass::A, 1.0, 1400.0, 7, 3.0f},
        {CarClass::C, 2.0, 2297.06, 5, 4.0f},
        {CarClass::D, 0.0, 500.0, 4, 4.5f},
        {CarClass::B, 0.0, 700.0, 6, 3.5f},
        // A negative level is not raised: it subtracts as it stands.
        {CarClass::E, -1.0, -200.0, 3, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DriftStatCalculator::GetCalculatedDPS(c.carClass, c.level), c.dps, 0.01) << c.level;
        const DriftStatCalculator figures(c.carClass, c.level);
        EXPECT_EQ(figures.MaxMultiplier(), c.maxMultiplier);
        EXPECT_FLOAT_EQ(figures.NextMultiplierTime(), c.nextMultiplierTime);
    }
}

TEST_F(DriftScoringTest, ScoresItsPointsPerSecondDoubledByFullNitro) {
    Drive(1.0f, true);
    EXPECT_NEAR(Final(), 400.0f, 0.5f);
    values->nitroValue->SetValue(1.0f);
    Drive(1.0f, true);
    // The first second left 400 and the second adds 800, so nitro doubles new points and not those
    // already earned.
    EXPECT_NEAR(Final(), 1200.0f, 0.5f);
}

TEST_F(DriftScoringTest, BaseVariableTruncatesToWholePoints) {
    values->isDrifting->SetValue(true);
    values->speed->SetValue(60.0f);
    // One frame is worth 8 points, so the base starts at 391.9 and reaches 399.9. The variable
    // then shows 399 while the final score keeps the fraction.
    scorer->baseDriftScore = 399.9f - 400.0f * Step;
    scorer->Tick(Step);
    EXPECT_EQ(values->baseDriftScore->Value, 399.0f);
    EXPECT_NEAR(Final(), 399.9f, 0.01f);
}

TEST_F(DriftScoringTest, MultiplierClimbsToItsCapAndTheTimerRunsOn) {
    // The total drifting time goes 4.9, 5.1, 10.1 and 15.6 s, which puts the checks just around
    // the 5 s steps. At the cap the timer is no longer restarted, so it ends above 5.
    Drive(4.9f, true);
    EXPECT_EQ(Multiplier(), 1.0f);
    Drive(0.2f, true);
    EXPECT_EQ(Multiplier(), 2.0f);
    Drive(5.0f, true);
    EXPECT_EQ(Multiplier(), 3.0f);
    Drive(5.5f, true);
    EXPECT_EQ(Multiplier(), 3.0f);
    EXPECT_GT(values->driftScoreMultiplierTimer->Value, 5.0f);
}

TEST_F(DriftScoringTest, SideChangeBanksTheSegmentAndKeepsTheMultiplier) {
    Drive(6.0f, true, 60.0f, 30.0f);
    ASSERT_EQ(Multiplier(), 2.0f);
    const float segment = Final();
    const float progress = scorer->MultiplierIncreaseTimer;
    // A single frame on the other side banks the old segment as it was; the progress toward the
    // next multiplier carries on by that frame.
    Drive(Step, true, 60.0f, -30.0f);
    EXPECT_NEAR(Banked(), segment, 0.01f);
    EXPECT_EQ(Multiplier(), 2.0f);
    EXPECT_NEAR(scorer->MultiplierIncreaseTimer, progress + Step, 1e-4f);
}

TEST_F(DriftScoringTest, ShortPausesLoseNothingLongOnesEndTheSegmentAStepAtATime) {
    Drive(10.5f, true);
    ASSERT_EQ(Multiplier(), 3.0f);
    // A pause of 0.2 s is within the grace time. The 1.9 s one below is not: it banks the segment
    // and takes one step off the multiplier, with the next step following later.
    Drive(0.2f, false);
    Drive(0.5f, true);
    EXPECT_EQ(Banked(), 0.0f);
    EXPECT_EQ(Multiplier(), 3.0f);

    const float segment = Final();
    Drive(1.9f, false);
    EXPECT_NEAR(Banked(), segment, 0.01f);
    EXPECT_EQ(Final(), 0.0f);
    EXPECT_EQ(Multiplier(), 2.0f);
    Drive(1.5f, false);
    EXPECT_EQ(Multiplier(), 1.0f);
    // The multiplier does not go below 1, and the points already banked are not banked a second
    // time.
    Drive(3.0f, false);
    EXPECT_EQ(Multiplier(), 1.0f);
    EXPECT_NEAR(Banked(), segment, 0.01f);
}

TEST_F(DriftScoringTest, StoppedDriftEndsEvenWhenTheStepBarDrainsFirst) {
    // A bar value whose drain reaches zero a rounding step before the grace time does.
    for (const float progress : {0.3f, 1.7f, 2.0f, 3.3f, 4.9f}) {
        // Init also clears the banked points; otherwise those from one value would satisfy the
        // last check for the next.
        scorer->Init(values.get());
        scorer->driftStatCalculator = DriftStatCalculator(CarClass::E, 0.0);
        Drive(1.0f, true);
        scorer->MultiplierIncreaseTimer = progress;
        Drive(Step, true);
        Drive(2.0f, false);
        EXPECT_EQ(Final(), 0.0f) << progress;
        EXPECT_GT(Banked(), 0.0f) << progress;
    }
}

TEST_F(DriftScoringTest, SlowDriftingNeitherScoresNorCoolsDown) {
    Drive(1.0f, true);
    const float segment = Final();
    // At speed 20 the car still counts as drifting, so the segment is neither added to nor closed,
    // even after 3 s.
    Drive(3.0f, true, 20.0f);
    EXPECT_EQ(Final(), segment);
    EXPECT_EQ(Banked(), 0.0f);
    EXPECT_EQ(scorer->timeToWaitForDriftCooldown, 0.0f);
}

TEST_F(DriftScoringTest, NothingScoresBeforeTheStart) {
    // The fixture has already started the race, so the flag is taken back by hand.
    scorer->isRaceStarted = false;
    Drive(2.0f, true);
    EXPECT_EQ(Final(), 0.0f);
}

TEST_F(DriftScoringTest, HardHitsBankAndResetUnlessTheCarWasJustReset) {
    struct Case {
        float speed;
        float driftAngle;
        bool ends;
    };
    // Either condition is enough: speed 41 ends the segment at a mild angle, and an angle of 96
    // does so at speed 39. An angle of exactly 90 at that speed does not.
    const std::vector<Case> cases = {{41.0f, 30.0f, true}, {39.0f, 96.0f, true}, {39.0f, 90.0f, false}};
    for (const Case& c : cases) {
        scorer->Init(values.get());
        Drive(6.0f, true);
        ASSERT_EQ(Multiplier(), 2.0f);
        values->speed->SetValue(c.speed);
        values->driftAngle->SetValue(c.driftAngle);
        scorer->OnCollisionEnter(engine::Collision{});
        EXPECT_EQ(Multiplier() == 1.0f, c.ends) << c.speed << " " << c.driftAngle;
        EXPECT_EQ(Banked() > 0.0f, c.ends);
    }

    scorer->Init(values.get());
    Drive(6.0f, true);
    RaceEvents::FireOnResetCar(car->transform());
    EXPECT_TRUE(scorer->isCarResettedRecently);
    // Drive only ticks the scorer and lets no engine frames pass, so the recent-reset mark is
    // still set after 6 s of scoring. The 60 frames below are what clear it.
    Drive(6.0f, true);
    ASSERT_EQ(Multiplier(), 2.0f);
    values->speed->SetValue(80.0f);
    scorer->OnCollisionEnter(engine::Collision{});
    EXPECT_EQ(Multiplier(), 2.0f);
    Frames(60);
    EXPECT_FALSE(scorer->isCarResettedRecently);
    scorer->OnCollisionEnter(engine::Collision{});
    EXPECT_EQ(Multiplier(), 1.0f);
}

TEST_F(DriftScoringTest, OnlyItsOwnCarsResetEndsTheSegment) {
    engine::GameObject* rival = engine::GameObject::Create("Rival");
    Drive(6.0f, true);
    // The reset event reaches all scorers, so each has to compare the transform with its own
    // car's.
    RaceEvents::FireOnResetCar(rival->transform());
    EXPECT_EQ(Multiplier(), 2.0f);
    EXPECT_EQ(Banked(), 0.0f);
    EXPECT_FALSE(scorer->isCarResettedRecently);

    const float segment = Final();
    RaceEvents::FireOnResetCar(car->transform());
    EXPECT_EQ(Multiplier(), 1.0f);
    EXPECT_NEAR(Banked(), segment, 0.01f);
}

TEST_F(DriftScoringTest, RaceEndBanksTheLastSegment) {
    Drive(6.0f, true);
    const float segment = Final();
    RaceEvents::RaceEnd();
    EXPECT_NEAR(Banked(), segment, 0.01f);
    EXPECT_EQ(Multiplier(), 1.0f);
}

TEST_F(DriftScoringTest, AScorerNoDriftRaceSetUpStaysIdle) {
    auto* idleCar = engine::GameObject::Create("Street Car");
    idleCar->layer = 7;
    auto* idle = idleCar->AddComponent<DriftScoreCalculator>();
    // This scorer was never given a variable holder, yet shared events still reach it. It must
    // ignore them without touching the car's layer or marking a reset.
    RaceEvents::FireOnResetCar(idleCar->transform());
    idle->OnCollisionEnter(engine::Collision{});
    RaceEvents::RaceEnd();
    idle->Tick(Step);
    EXPECT_EQ(idleCar->layer, 7);
    EXPECT_FALSE(idle->isCarResettedRecently);
    EXPECT_EQ(idle->currentExactEarnedDriftScoreVariable, 0.0f);
}
