/*
 * Checks the race objectives on their own, with no race scene. Each objective reads variables that
 * the test points it at, so a test changes a value and asks again whether the objective is
 * achieved. Covered are the side of the limit on which the boundary value falls, the reporting of
 * changes, the comparison of finish times after the race, and the arithmetic behind the drift
 * target score.
 */
#include "race/RaceTestWorld.h"

#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/race/objectives/DriftScoreObjective.h"
#include "game/race/objectives/FinishBeforeTimeObjective.h"
#include "game/race/objectives/FinishFirstObjective.h"
#include "game/race/objectives/FinishWithoutDamageObjective.h"

#include <vector>

using namespace Zentavo;
using namespace Zentavo::InGameSystem::Objective;

namespace {

using RaceObjectivesTest = RaceTestWorld;

// The limits differ in whether they include the boundary. A target time of 60 is missed at exactly
// 60.0, while 10.0 damage against a maximum of 10 and a score of 12000 against a target of 12000
// both still count.
TEST_F(RaceObjectivesTest, EachKindHoldsExactlyUpToItsLimit) {
    Common::IntVariable place;
    FinishFirstObjective first;
    first.myPosition = &place;
    place.Value = 1;
    EXPECT_TRUE(first.AchievedControl());
    place.Value = 2;
    EXPECT_FALSE(first.AchievedControl());

    Common::FloatVariable time;
    FinishBeforeTimeObjective beforeTime;
    beforeTime.targetTime = 60;
    beforeTime.raceTimer = &time;
    time.Value = 59.99f;
    EXPECT_TRUE(beforeTime.AchievedControl());
    time.Value = 60.0f;
    EXPECT_FALSE(beforeTime.AchievedControl());

    Common::FloatVariable damage;
    FinishWithoutDamageObjective withoutDamage;
    withoutDamage.maxDamage = 10;
    withoutDamage.currentDamage = &damage;
    damage.Value = 10.0f;
    EXPECT_TRUE(withoutDamage.AchievedControl());
    damage.Value = 10.01f;
    EXPECT_FALSE(withoutDamage.AchievedControl());

    Common::FloatVariable score;
    DriftScoreObjective drift;
    drift.targetScore = 12000;
    drift.myDriftScoreVariable = &score;
    score.Value = 11999.0f;
    EXPECT_FALSE(drift.AchievedControl());
    score.Value = 12000.0f;
    EXPECT_TRUE(drift.AchievedControl());
}

TEST_F(RaceObjectivesTest, AStateChangeIsToldOnce) {
    Common::IntVariable place;
    FinishFirstObjective first;
    first.myPosition = &place;
    // An objective starts out as not achieved. The first check at place 1 therefore reports true,
    // the second finds no change and stays silent, and the check at place 3 reports false.
    std::vector<bool> told;
    first.OnObjectiveStateChanged.Subscribe([&told](bool achieved) { told.push_back(achieved); });
    place.Value = 1;
    first.CheckIfAchieved();
    first.CheckIfAchieved();
    place.Value = 3;
    first.CheckIfAchieved();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(RaceObjectivesTest, AfterTheEndOnlyTheFinishTimesBeatTheOpponent) {
    Common::FloatVariable mine;
    Common::FloatVariable theirs;
    BeatOpponentObjective beat;
    beat.myFinishTime = &mine;
    beat.opponentFinishTime = &theirs;
    struct Case {
        float player;
        float opponent;
        bool achieved;
    };
    // A tie is not a win: 100 against 100 fails. OnRaceEnd is called before each question because
    // it is what makes the finish times decide.
    for (const Case c :
         {Case{100.0f, 166.67f, true}, Case{100.0f, 95.0f, false}, Case{100.0f, 100.0f, false}}) {
        mine.Value = c.player;
        theirs.Value = c.opponent;
        beat.OnRaceEnd();
        EXPECT_EQ(beat.AchievedControl(), c.achieved) << c.player << " vs " << c.opponent;
    }
    // Without a race scene there is no opponent to be ahead of during the race.
    beat.InitBeforeRace(nullptr, nullptr);
    beat.InitOnRaceStart();
    EXPECT_FALSE(beat.AchievedControl());
}

// The mean weighs each multiplier by how long it lasts. Multipliers 1, 2 and 3 hold for 4.095 s
// each and 4 for the remaining 52.215 s, so (24.57 + 208.86) / 64.5 gives about 3.619.
TEST_F(RaceObjectivesTest, TheDriftTargetFollowsTheMultiplierBuildUp) {
    // 90 s with 4 steps of 3.5 s: g = 4.095, D = 64.5, the mean multiplier about 3.619.
    EXPECT_NEAR(DriftScoreObjective::AverageMultiplier(64.5, 3.5 * 1.17, 4), 3.619, 1e-3);
    // A cap of 1 or a drift shorter than a step keeps the multiplier at 1.
    EXPECT_DOUBLE_EQ(DriftScoreObjective::AverageMultiplier(64.5, 4.095, 1), 1.0);
    // 3.0 s ends before the first step of 4.095 s is complete, so the multiplier never rises.
    EXPECT_DOUBLE_EQ(DriftScoreObjective::AverageMultiplier(3.0, 4.095, 4), 1.0);

    const double dps = 1000.0;
    const double average = DriftScoreObjective::AverageMultiplier(64.5, 3.5 * 1.17, 4);
    // With these inputs the two parts are about 180,953 and 233,430, and 95 % of their sum is
    // about 393,664. The cast drops the fraction, and the comparison below is exact, so rounding
    // instead would matter.
    const int expected = static_cast<int>((dps * average * 100.0 * 0.5 + dps * 64.5 * average) * 0.95);
    EXPECT_EQ(DriftScoreObjective::TargetScoreFor(dps, 90.0f, 4, 3.5f, 0.5), expected);
    // A race too short to drift in has nothing to reach (and no division by zero).
    EXPECT_EQ(DriftScoreObjective::TargetScoreFor(dps, 4.0f, 4, 3.5f, 0.5), 0);
}

} // namespace
