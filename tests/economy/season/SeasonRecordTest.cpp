/*
 * Follows a season record through its life: binding to a season, climbing levels as experience
 * comes in, being written to save text and read back, and turning premium through a reward. The
 * fixture owns the record and notes the store hub's events by short names, so that both the final
 * state and the order of events can be compared. The last fixture swaps in a level curve that
 * stops asking for experience and does without the season test world.
 */
#include "SeasonTestWorld.h"

#include "game/economy/season/SeasonPassData.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/economy/season/SeasonPassPremiumReward.h"
#include "game/foundation/save/CompactJson.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using SeasonTest::At;
using Zentavo::StoreSystem::EventManager;
using Zentavo::StoreSystem::SeasonPassAllChallenges;
using Zentavo::StoreSystem::SeasonPassChallengeGroup;
using Zentavo::StoreSystem::SeasonPassData;
using Zentavo::StoreSystem::SeasonPassLevelData;

// The length of the reward lists is what matters here, since a record keeps one claimed flag per
// reward.
SeasonPassData Season(const std::string& id, int levels) {
    return SeasonPassData(id, 1, At(2025, 3, 1), At(2025, 4, 1), Zentavo::Common::RewardList(levels),
                          Zentavo::Common::RewardList(levels));
}

// A record with the store hub's season events written down in the order they came.
class SeasonRecord : public SeasonTest::World {
protected:
    void SetUp() override {
        World::SetUp();
        EventManager::OnSeasonPassXpAdd.Subscribe(this, [this] { events.push_back("xp"); });
        EventManager::OnSeasonPassLevelUp.Subscribe(this, [this] { events.push_back("up"); });
        EventManager::OnSeasonPassBuy.Subscribe(this, [this] { events.push_back("buy"); });
    }

    SeasonPassLevelData record;
    std::vector<std::string> events;
};

struct Climb {
    const char* name;
    float startXp;
    float gain;
    int level;
    float xp;
    std::vector<std::string> events;
};

class SeasonRecordClimb : public SeasonRecord, public ::testing::WithParamInterface<Climb> {};

// The curve asks 100 at level 0, 200 at level 1, 300 at level 2...
TEST_P(SeasonRecordClimb, OneGainClimbsEveryLevelItPaysFor) {
    record.SetSeasonPass(Season("S1", 2));
    // Written straight into the value, so that no event comes before those of the gain.
    record.CurrentXP().Value = GetParam().startXp;
    record.AddXP(GetParam().gain);
    EXPECT_EQ(record.CurrentLevel().Value, GetParam().level);
    EXPECT_FLOAT_EQ(record.CurrentXP().Value, GetParam().xp);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(record.HasNextLevel(), GetParam().level < 2);
}

// 350 from nothing pays 100 and 200 and leaves 50 at level 2; 700 pays 300 more and leaves 100 at
// level 3. Experience is announced first for the gain and again after each level-up, hence one
// more "xp" than "up".
INSTANTIATE_TEST_SUITE_P(
    Table, SeasonRecordClimb,
    ::testing::Values(
        Climb{"BelowTheRequirement", 10.0f, 40.0f, 0, 50.0f, {"xp"}},
        Climb{"ExactlyTheMissingAmount", 30.0f, 70.0f, 1, 0.0f, {"xp", "up", "xp"}},
        Climb{"TwoLevelsInOneGain", 0.0f, 350.0f, 2, 50.0f, {"xp", "up", "xp", "up", "xp"}},
        // No cap at the season's number of levels.
        Climb{"PastTheLastLevel", 0.0f, 700.0f, 3, 100.0f, {"xp", "up", "xp", "up", "xp", "up", "xp"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonRecord, BindingKeepsTheSameSeasonAndResetsForANewOne) {
    ASSERT_TRUE(record.SetSeasonPass(Season("S1", 3)));
    EXPECT_EQ(record.LastSeasonPassID(), "S1");
    // 150 pays the 100 of level 0 and leaves 50 at level 1, the state the second binding must
    // keep.
    record.AddXP(150.0f);
    record.SetIsPremium(true);
    record.NormalClaimed()[0] = true;
    record.ExtraClaimed()[0] = true;
    record.SetSeasonPassChallenges(std::make_unique<SeasonPassAllChallenges>());

    // The same season again, now with two more levels.
    EXPECT_FALSE(record.SetSeasonPass(Season("S1", 5)));
    EXPECT_EQ(record.CurrentLevel().Value, 1);
    EXPECT_FLOAT_EQ(record.CurrentXP().Value, 50.0f);
    EXPECT_TRUE(record.IsPremium());
    EXPECT_EQ(record.NormalClaimed(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(record.ExtraClaimed(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_NE(record.GetSeasonPassAllChallenges(), nullptr) << "binding never touches the challenges";

    // The flags follow the season's size both ways: added ones start unclaimed, and shrinking cuts
    // from the end.
    EXPECT_FALSE(record.SetSeasonPass(Season("S1", 1)));
    EXPECT_EQ(record.NormalClaimed(), std::vector<bool>{true});

    // Drops what the gain and the premium switch announced, so the list shows the new binding
    // alone.
    events.clear();
    EXPECT_TRUE(record.SetSeasonPass(Season("S2", 4)));
    EXPECT_EQ(record.CurrentLevel().Value, 0);
    EXPECT_FLOAT_EQ(record.CurrentXP().Value, 0.0f);
    EXPECT_FALSE(record.IsPremium());
    EXPECT_EQ(record.NormalClaimed(), std::vector<bool>(4, false));
    EXPECT_EQ(record.ExtraClaimed(), std::vector<bool>(4, false));
    EXPECT_TRUE(events.empty()) << "turning the elite track off is silent";
}

TEST_F(SeasonRecord, SavedTextReadsBackWithoutGrowingWhenReadTwice) {
    record.SetSeasonPass(Season("S1", 2));
    record.AddXP(112.5f);
    record.SetIsPremium(true);
    record.NormalClaimed()[0] = true;
    std::vector<SeasonPassChallengeGroup> weeks(2);
    record.SetSeasonPassChallenges(
        std::make_unique<SeasonPassAllChallenges>(std::move(weeks), SeasonPassChallengeGroup()));

    const std::string text = Zentavo::SaveSystem::WriteSaveText(record);
    EXPECT_EQ(text,
              R"({"chal":{"d":{"c":[]},"wc":[{"c":[]},{"c":[]}]},"cl":{"v":1},"xp":{"v":12.5},"p":true,)"
              R"("id":"S1","nc":[true,false],"pc":[false,false]})");

    SeasonPassLevelData read;
    // The second pass starts from a record already filled by the first. Two weekly groups must
    // remain, not four.
    for (int pass = 0; pass < 2; ++pass) {
        read.SetToDefaultValues();
        const auto outcome = Zentavo::SaveSystem::ReadSaveText(read, text);
        ASSERT_TRUE(outcome.IsClean()) << outcome.Describe();
    }
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(read), text);
    ASSERT_NE(read.GetSeasonPassAllChallenges(), nullptr);
    EXPECT_EQ(read.GetSeasonPassAllChallenges()->WeeklyChallenges.size(), 2u);
}

TEST_F(SeasonRecord, ANewRecordIsWrittenWithItsLevelAndEmptyFlags) {
    // Level, experience and the flag lists are written even at their starting values, while the
    // challenges, the premium flag and the season id are left out.
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(SeasonPassLevelData()),
              R"({"cl":{"v":0},"xp":{"v":0.0},"nc":[],"pc":[]})");
}

TEST_F(SeasonRecord, ThePremiumRewardTurnsTheSavedRecordPremiumOnce) {
    Zentavo::StoreSystem::SeasonPassPremiumReward reward;
    // The store variables install their record when they load; start from none.
    SeasonPassLevelData::SetSavedRecordSource({});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(reward.GiveReward())) << "no record, nothing given";
    EXPECT_TRUE(log.Contains("no season record", engine::LogLevel::Error));

    SeasonPassLevelData::SetSavedRecordSource([this] { return &record; });
    const auto result = reward.GiveReward();
    // Taken out before the checks: a failed ASSERT leaves the test at once, and the source would
    // go on pointing at a record that dies with the fixture.
    SeasonPassLevelData::SetSavedRecordSource({});

    ASSERT_TRUE(std::holds_alternative<bool>(result));
    EXPECT_TRUE(std::get<bool>(result));
    EXPECT_TRUE(record.IsPremium());
    EXPECT_EQ(events, std::vector<std::string>{"buy"});
    EXPECT_TRUE(reward.GetGuaranteedRewards().empty());
    EXPECT_EQ(reward.Name(), "SeasonPassPremiumLocalizeHere");

    // Stopping runs a frame and flushes the pending saves, and the stored text outlives it. The
    // world is started again so that TearDown has a running one to stop.
    Stop();
    EXPECT_FALSE(Stored("StoreVariables").empty()) << "the store variables are saved at the end of the frame";
    Start();
}

// A curve that asks 100 at level 0 and nothing from level 1 on.
class SeasonRecordOnABadCurve : public ::testing::Test {
protected:
    void SetUp() override {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
        SeasonTest::ClearHubs();
    }
    void TearDown() override { SeasonTest::ClearHubs(); }

    engine::LogCapture log;
    engine::ScopedResources resources{SeasonTest::FixtureFolder() + "/zero-curve"};
    SeasonPassLevelData record;
};

TEST_F(SeasonRecordOnABadCurve, StopsAtALevelWithoutARequirementAndTheCurveIsReported) {
    // 100 of the 250 pays for level 0 and 150 stays at level 1. A requirement of zero would be met
    // by whatever is left, so a climb that did not stop there would never end; later gains just
    // add up.
    record.AddXP(250.0f);
    EXPECT_EQ(record.CurrentLevel().Value, 1);
    EXPECT_FLOAT_EQ(record.CurrentXP().Value, 150.0f);
    record.AddXP(10.0f);
    EXPECT_EQ(record.CurrentLevel().Value, 1);
    EXPECT_FLOAT_EQ(record.CurrentXP().Value, 160.0f);
    EXPECT_TRUE(log.Contains("LevelCurve.json: curve: the experience required at level 1 is not positive",
                             engine::LogLevel::Error));
}

} // namespace
