/*
 * Runs the season pass manager against a backend made of two stored callbacks: a login makes the
 * manager send its request, and the test then plays the answer or the failure by hand. Either
 * outcome binds a season, fills the fixture's record with weekly and daily challenges, and
 * registers those that are due with the challenges manager. A manual clock fixes the day, which
 * decides how many weeks are open. Restarts are played by disabling the component and adding a new
 * one while the record stays, so the tests can tell kept progress from newly made challenges.
 */
#include "ChallengeTestWorld.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/challenges/kinds/WinCahshChallenge.h"
#include "game/economy/season/SeasonPassHolder_SO.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"
#include "game/foundation/text/BaseEncodeDecode.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

namespace ChallengeTest {
namespace {

using Zentavo::Managers::SeasonPassManager;
using Zentavo::StoreSystem::SeasonPassHolder_SO;
using Zentavo::StoreSystem::SeasonPassLevelData;

// A 30-day season of three levels whose every reward is the elite-track switch, which has no fields.
constexpr const char* SeasonJson =
    R"({"l":[{"id":"S1","sd":1234,"st":"2025-03-01T00:00:00Z","et":"2025-03-31T00:00:00Z",)"
    R"("sr":[{"l":2},null,{"l":2}],"er":[{"l":2},{"l":2},{"l":2}]}]})";

class SeasonPass : public World {
protected:
    // The record source and the services are in place before Start, because the component wakes
    // and subscribes there. The online time is reset at both ends so that no test passes its time
    // state on to the next.
    void SetUp() override {
        Zentavo::Common::OnlineTime::Instance().Reset();
        World::SetUp();
        SeasonPassLevelData::SetSavedRecordSource([this] { return &record; });
        // The request is parked instead of answered: the key and both callbacks are kept, and
        // nothing moves until the test calls answer or fail.
        SeasonPassManager::SetServices(
            {[this](std::string_view key, std::function<void(const std::string&)> callback, bool,
                    std::function<void(const std::string&)> onError) {
                 requestedKey = std::string(key);
                 answer = std::move(callback);
                 fail = std::move(onError);
             },
             [this](const std::string& id, bool) { loggedSeason = id; }});
        Start();
    }

    // The services go first because their lambdas capture this. The record source stays until the
    // world is down, so a lookup during the engine reset still finds the record.
    void TearDown() override {
        SeasonPassManager::SetServices({});
        World::TearDown();
        SeasonPassLevelData::SetSavedRecordSource({});
        Zentavo::Common::OnlineTime::Instance().Reset();
    }

    // Adds a new component at every call and points seasonPass at it. A test that calls this again
    // must run OnDisableInit on the old component first, or both would listen to the same events.
    void Start() {
        seasonPass = manager->gameObject()->AddComponent<SeasonPassManager>();
        seasonPass->SetSeasonPassHolder(engine::Resources::Load<SeasonPassHolder_SO>("SeasonPassHolder_SO"));
        seasonPass->InitAwake();
        seasonPass->OnEnableInit();
    }

    // The backend logs in and answers with the season list.
    void LogInAndAnswer() {
        // The login event runs its listeners at once, so the request has been captured by the next
        // line. A failed ASSERT here leaves this helper, not the calling test.
        Zentavo::InGameSystem::EventManager::CloudBackendLoginSuccess();
        ASSERT_TRUE(answer);
        answer(Zentavo::Helper::BaseEncodeDecode::Base64Encode(SeasonJson));
    }

    // Sums over the controllers of all challenge types, so a challenge registered twice shows up
    // as a higher count.
    std::size_t RegisteredCount() const {
        std::size_t count = 0;
        for (const auto& [type, entry] : manager->Controllers()) {
            count += entry.controller->Challenges().size();
        }
        return count;
    }

    // Valid only while the record holds challenges, that is, after a season was bound and until
    // they are set to null.
    Zentavo::StoreSystem::SeasonPassAllChallenges& Challenges() {
        return *record.GetSeasonPassAllChallenges();
    }

    // Nine and a half days after the season's start on 1 March: day 9, and 9 / 7 gives week index
    // 1. The clock is declared before the override that refers to it, so it also outlives it.
    engine::ManualClock clock{engine::DateTime::FromUtc(2025, 3, 10, 12)};
    engine::ClockOverride useClock{clock};
    SeasonPassLevelData record;
    SeasonPassManager* seasonPass = nullptr;
    std::string requestedKey;
    std::string loggedSeason;
    std::function<void(const std::string&)> answer;
    std::function<void(const std::string&)> fail;
};

TEST_F(SeasonPass, TheFirstLoginBindsTheSeasonAndRegistersWhatIsDue) {
    EXPECT_EQ(seasonPass->GetSeasonPassData(), nullptr);
    LogInAndAnswer();
    EXPECT_EQ(requestedKey, "SeasonPass_v2");
    ASSERT_NE(seasonPass->GetSeasonPassData(), nullptr);
    EXPECT_EQ(loggedSeason, "S1");
    EXPECT_EQ(record.LastSeasonPassID(), "S1");
    ASSERT_NE(record.GetSeasonPassAllChallenges(), nullptr);
    // Thirty days are four whole weeks and two days over, and the short last week has a group too,
    // which makes five.
    ASSERT_EQ(Challenges().WeeklyChallenges.size(), 5u);
    for (const auto& week : Challenges().WeeklyChallenges) {
        EXPECT_EQ(week.Challenges.size(), 5u);
    }
    EXPECT_EQ(Challenges().DailyChallenges.Challenges.size(), 5u);
    // Day 9 is in week index 1: the daily group and the first two weeks.
    EXPECT_EQ(RegisteredCount(), 15u);
    ASSERT_NE(Challenges().DailyChallengesTimer, nullptr);
    // The third week opens 14 days after 1 March, so the timer runs to the 15th at midnight, not
    // for seven days from the login.
    EXPECT_EQ(Challenges().NextWeeklyChallengeTimer->EndDateTime(), engine::DateTime::FromUtc(2025, 3, 15));

    // A second login in the same run asks nothing again.
    answer = nullptr;
    // The captured answer was emptied just before, so a new request would fill it again and be
    // noticed.
    Zentavo::InGameSystem::EventManager::CloudBackendLoginSuccess();
    EXPECT_FALSE(answer);
}

TEST_F(SeasonPass, AFailedRequestBindsTheShippedSeasonAndAsksAgainAtTheNextLogin) {
    // The holder as the content built it: the shipped season.
    ASSERT_TRUE(engine::Resources::Load<SeasonPassHolder_SO>("SeasonPassHolder_SO")
                    ->FromTitleData(Zentavo::Helper::BaseEncodeDecode::Base64Encode(SeasonJson)));
    // The holder already has a season at this point, put there directly, so the failure below has
    // something to bind.
    Zentavo::InGameSystem::EventManager::CloudBackendLoginSuccess();
    ASSERT_TRUE(fail);
    fail("the backend holds no such key");
    EXPECT_EQ(record.LastSeasonPassID(), "S1");
    EXPECT_EQ(RegisteredCount(), 15u);
    EXPECT_NE(Challenges().DailyChallengesTimer, nullptr);

    // The next login asks again, and the list it brings is bound without counting anything twice.
    answer = nullptr;
    Zentavo::InGameSystem::EventManager::CloudBackendLoginSuccess();
    ASSERT_TRUE(answer);
    // The same season is bound a second time. Registering on top of the first binding would give
    // 30 instead of 15.
    answer(Zentavo::Helper::BaseEncodeDecode::Base64Encode(SeasonJson));
    ASSERT_NE(seasonPass->GetSeasonPassData(), nullptr);
    EXPECT_EQ(record.LastSeasonPassID(), "S1");
    EXPECT_EQ(RegisteredCount(), 15u);
}

TEST_F(SeasonPass, TheWeeklyGroupsComeFromTheSeasonsSeedAlone) {
    LogInAndAnswer();
    const std::string firstDevice = engine::reflect::ToJson(Challenges().WeeklyChallenges).dump();

    seasonPass->OnDisableInit();
    EXPECT_EQ(RegisteredCount(), 0u);
    // Emptying the record forces the next login to make the groups anew; otherwise equal text
    // would merely show that the old ones were kept.
    record.SetToDefaultValues();
    record.SetSeasonPassChallenges(nullptr);
    // Time and the global random state are both changed, so a group drawn from either would differ
    // from the first run. Five hours keep the clock on day 9.
    clock.Advance(engine::TimeSpan::FromHours(5));
    engine::Random::InitState(99);
    Start();
    LogInAndAnswer();
    EXPECT_EQ(engine::reflect::ToJson(Challenges().WeeklyChallenges).dump(), firstDevice);
}

TEST_F(SeasonPass, ARestartWithinTheSeasonKeepsTheChallengesAndTheirProgress) {
    LogInAndAnswer();
    // Progress on one challenge makes the saved text differ from that of newly made groups, so the
    // comparison at the end also catches a silent regeneration.
    Challenges().WeeklyChallenges[0].Challenges[0]->AppendValue(0.5f);
    const std::string before = Zentavo::SaveSystem::WriteSaveText(Challenges());

    auto& progress = Zentavo::Common::ChallengeController::OnChallengeProgress;
    // Other listeners may stay on this event, so the test expects the count to drop by exactly one
    // rather than to reach zero.
    const std::size_t progressListeners = progress.ListenerCount();
    seasonPass->OnDisableInit();
    EXPECT_FALSE(Zentavo::Common::EventManager::OnPlayerEarnedXp.HasListeners());
    EXPECT_EQ(progress.ListenerCount(), progressListeners - 1);
    Start();
    LogInAndAnswer();
    EXPECT_EQ(Zentavo::SaveSystem::WriteSaveText(Challenges()), before);
    EXPECT_EQ(RegisteredCount(), 15u) << "registered once each, never twice";
}

TEST_F(SeasonPass, ClaimingInterleavesBothTracksByLevelAndClaimsOnce) {
    LogInAndAnswer();
    EXPECT_TRUE(seasonPass->TryClaim().empty()) << "level 0 has nothing to claim";
    // Level 2 reaches the first two entries of each track. The second free entry is null in the
    // season list, so one reward comes back.
    record.CurrentLevel().Value = 2;
    EXPECT_EQ(seasonPass->TryClaim().size(), 1u) << "level 2's free reward is empty";
    EXPECT_TRUE(seasonPass->TryClaim().empty());

    record.SetIsPremium(true);
    // The free rewards are already claimed, so these two are the elite entries of levels 1 and 2.
    const auto elite = seasonPass->TryClaim();
    EXPECT_EQ(elite.size(), 2u) << "switching the elite track on gives its rewards of every level reached";
    // The level with the empty reward is marked as claimed as well, while the third level, not yet
    // reached, stays open on both tracks.
    EXPECT_EQ(record.NormalClaimed(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(record.ExtraClaimed(), (std::vector<bool>{true, true, false}));
}

TEST_F(SeasonPass, TheDailyTimerReplacesOnlyTheDailyGroup) {
    LogInAndAnswer();
    const std::string weekly = engine::reflect::ToJson(Challenges().WeeklyChallenges).dump();
    auto timer = Challenges().DailyChallengesTimer;
    clock.Advance(engine::TimeSpan::FromDays(1));
    // Fired by hand after the clock has moved to 11 March, 12:00. The pointer was taken
    // beforehand, so the checks below show that the same timer object is running again, with its
    // end one day later. Day 10 is still in week index 1, which keeps the count at 15.
    timer->InvokeOnTimerFinished();
    EXPECT_EQ(engine::reflect::ToJson(Challenges().WeeklyChallenges).dump(), weekly);
    EXPECT_EQ(Challenges().DailyChallenges.Challenges.size(), 5u);
    EXPECT_EQ(timer->Status(), Zentavo::Common::UnbiasedTimerStatus::IN_PROG);
    EXPECT_EQ(timer->EndDateTime(), engine::DateTime::FromUtc(2025, 3, 12, 12));
    EXPECT_EQ(RegisteredCount(), 15u);
}

TEST_F(SeasonPass, EveryXpGainReachesTheRecordWithOrWithoutASeason) {
    // No login happens in this test, so the XP is counted with no season bound.
    const float need = record.XpForNextLevel();
    ASSERT_GT(need, 0.0f);
    Zentavo::Common::EventManager::PlayerEarnedXp(need / 2.0f);
    EXPECT_FLOAT_EQ(record.CurrentXP().Value, need / 2.0f);
    // With half the XP earned, the price still equals the full need of the level and not the half
    // that remains.
    EXPECT_DOUBLE_EQ(seasonPass->GetLevelUnlockPrice(), static_cast<double>(need));
}

TEST_F(SeasonPass, ChallengeProgressAsksForTheSeasonRecordToBeSaved) {
    auto& storeVariables = Zentavo::StoreSystem::StoreVariables_SO::Instance();
    auto cash = MakeChallenge<Zentavo::Managers::WinCahshChallenge>(1000.0f);
    manager->RegisterChallenge(*cash);
    // Writes out whatever the set-up left pending, so that a pending save further down can come
    // only from the events fired here.
    Zentavo::SaveSystem::SaveableDatabaseRootOnly_Base::FlushPendingSaves();
    ASSERT_FALSE(storeVariables.HasPendingSave());
    Zentavo::Common::EventManager::CurrencyChange(Zentavo::Common::LocalCurrencyType::GOLD, 10.0);
    EXPECT_FALSE(storeVariables.HasPendingSave()) << "nothing counted";
    Zentavo::Common::EventManager::CurrencyChange(Zentavo::Common::LocalCurrencyType::CASH, 10.0);
    EXPECT_TRUE(storeVariables.HasPendingSave());
}

} // namespace
} // namespace ChallengeTest
