/*
 * Checks the season pass screens against one small season: the reward columns, the challenge lists
 * and the button that buys a level with gold. Set-up puts a three-level season into the shared
 * store record, and the tests write level, experience, claims or challenges into that same record
 * before they show a view. Clicks in the view change the record, which is then read back to see
 * what was paid. The gold skip also needs the season manager, so its test creates that before the
 * view. Levels count from zero: a current level of 1 means the second column is in progress.
 */
#include "StoreTestWorld.h"

#include "engine/clock/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/challenges/Challenge.h"
#include "game/economy/challenges/SeasonPassAllChallenges.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/challenges/kinds/BeatBossRaceChallenge.h"
#include "game/economy/season/SeasonPassData.h"
#include "game/economy/store/CardReward.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/ui/garage/season/SeasonPassChallengeContainer.h"
#include "game/ui/garage/season/SeasonPassChallengesViewManager.h"
#include "game/ui/garage/season/SeasonPassRewardContainer.h"
#include "game/ui/garage/season/SeasonPassRewardsColumnContainer.h"
#include "game/ui/garage/season/SeasonPassRewardsViewManager.h"
#include "game/ui/garage/season/SeasonPassWeeklyChallengeGroupContainer.h"

namespace {

using StoreTest::LocalCurrencyType;
using Zentavo::Common::Challenge;
using Zentavo::Common::ChallengeState;
using Zentavo::StoreSystem::SeasonPassLevelData;

std::shared_ptr<Zentavo::Common::Reward_Base> CashReward(double amount) {
    return std::make_shared<Zentavo::StoreSystem::CardReward>(
        std::make_shared<Zentavo::StoreSystem::LocalCurrencyCard>(1, 1.0f, amount, LocalCurrencyType::CASH));
}

// The target is set on the metadata before the challenge takes ownership of it, and the progress
// is added afterwards. Progress equal to the target makes a challenge ready but not yet completed;
// that takes a call to Complete or a tap on its row.
std::unique_ptr<Challenge> MakeChallenge(float target, float progress) {
    auto meta = std::make_unique<Zentavo::Managers::BeatBossRaceChallenge>();
    meta->TargetValue = target;
    auto challenge = std::make_unique<Challenge>(std::move(meta));
    challenge->AppendValue(progress);
    return challenge;
}

class SeasonPassScreensTest : public StoreTest::World {
protected:
    void SetUp() override {
        StoreTest::World::SetUp();
        // The season starts at the test clock's present time, so its first week is running and the
        // later weeks are still ahead. The second elite entry is null on purpose: it is the level
        // without an elite reward.
        season = Zentavo::StoreSystem::SeasonPassData(
            "S_TEST", 7, clock.NowUtc(), clock.NowUtc() + engine::TimeSpan::FromDays(28),
            {CashReward(100), CashReward(200), CashReward(300)}, {CashReward(10), nullptr, CashReward(30)});
        Level().SetSeasonPass(season);
    }
    // Returns a reference into the store singleton, so what a test writes here is what the views
    // read, and what a click changes is visible here.
    static SeasonPassLevelData& Level() {
        return Zentavo::StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData();
    }

    // The season manager of the persistent objects, as the start-up makes it.
    void StartSeasonManager() {
        engine::GameObject* global = engine::GameObject::Create("Global Manager");
        auto* references = global->AddComponent<Zentavo::Managers::ReferenceManager_Global>();
        references->AwakeInit();
        // The global object owns the manager component; the reference manager gets a weak
        // reference to it.
        references->seasonPassManager = engine::WeakRef<Zentavo::Managers::SeasonPassManager>(
            global->AddComponent<Zentavo::Managers::SeasonPassManager>());
    }

    Zentavo::StoreSystem::SeasonPassData season;
};

TEST_F(SeasonPassScreensTest, ColumnsShowEachLevelItsRewardsProgressAndClaims) {
    Level().CurrentLevel().Value = 1;
    Level().CurrentXP().Value = 30;
    Level().NormalClaimed()[0] = true;
    engine::GameObject* view = ShowView("SeasonPassRewardsView", [this](engine::GameObject& built) {
        // The view manager gets a plain pointer to the fixture's season, so the season must stay
        // alive and in place for as long as the view uses it.
        built.GetComponent<Zentavo::UI::SeasonPassRewardsViewManager>()->seasonPassData = &season;
    });
    const auto& columns = view->GetComponent<Zentavo::UI::SeasonPassRewardsViewManager>()->Columns();
    ASSERT_EQ(columns.size(), 3u);
    const float needed = Level().XpForNextLevel();
    // Keeps the 30 experience points inside the current level. Otherwise the middle slider's
    // expected value, 30 divided by the need, would reach 1 or more.
    ASSERT_GT(needed, 30.0f);
    // A passed level is full, the current one shows its share, and a later one is empty.
    const float sliders[] = {1.0f, 30.0f / needed, 0.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::GameObject& column = *columns[static_cast<std::size_t>(i)]->gameObject();
        EXPECT_EQ(TextAt(column, "Level"), std::to_string(i + 1));
        EXPECT_FLOAT_EQ(Part(column, "Progress")->GetComponent<engine::Slider>()->value(), sliders[i]);
        EXPECT_EQ(Part(column, "Xp")->activeSelf(), i == 1);
        EXPECT_EQ(Part(column, "Elite")->activeSelf(), i != 1) << "a level without an elite reward";
        EXPECT_EQ(Part(column, "Standard/Claimed")->activeSelf(), i == 0);
        EXPECT_EQ(Part(column, "Standard/Card")->transform()->childCount(), 1);
        // Holds for the middle column too, although its elite part is hidden: activeSelf tells the
        // lock's own state, not whether its parent is shown.
        EXPECT_TRUE(Part(column, "Elite/Lock")->activeSelf());
    }
    EXPECT_EQ(TextAt(*columns[1]->gameObject(), "Xp"), "30/" + std::to_string(static_cast<int>(needed)));

    // The current level's mark stands centred over that level's column.
    const auto centreX = [](const engine::GameObject& object) {
        return object.transform()->position().x +
               object.GetComponent<engine::RectTransform>()->rect().center().x;
    };
    EXPECT_NEAR(centreX(*Part(*view, "Indicator")), centreX(*columns[1]->gameObject()), 0.5f);
    // A cash card says what and how much in light text on its dark card, with no empty count box.
    const engine::GameObject& card =
        *Part(*columns[2]->gameObject(), "Standard/Card")->transform()->GetChild(0)->gameObject();
    // The third column holds the standard reward of 300 cash, so that amount has to appear in the
    // card's name.
    EXPECT_NE(TextAt(card, "Name").find("300"), std::string::npos);
    EXPECT_FALSE(TextAt(card, "Type").empty());
    EXPECT_GT(Part(card, "Name")->GetComponent<engine::Text>()->color.r, 0.9f);
    EXPECT_FALSE(Part(card, "CountBG")->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(Part(card, "Count")->GetComponent<engine::Text>()->enabled());

    // The elite track bought while shown: the locks go at once.
    Level().SetIsPremium(true);
    // No frame passes between the purchase and this check, so the view has to react to the change
    // itself.
    EXPECT_FALSE(Part(*columns[0]->gameObject(), "Elite/Lock")->activeSelf());
    // Leaving removes the columns; they are made again next time.
    view->GetComponent<Zentavo::UI::SeasonPassRewardsViewManager>()->OnDisableInit();
    EXPECT_TRUE(view->GetComponent<Zentavo::UI::SeasonPassRewardsViewManager>()->Columns().empty());
}

TEST_F(SeasonPassScreensTest, AReadyChallengeTapsOnceForAThousandSeasonExperience) {
    auto challenges = std::make_unique<Zentavo::StoreSystem::SeasonPassAllChallenges>();
    // The first challenge stands at 1 of 3 and is unfinished; the second stands at 3 of 3 and can
    // be claimed.
    challenges->DailyChallenges.Challenges.push_back(MakeChallenge(3, 1));
    challenges->DailyChallenges.Challenges.push_back(MakeChallenge(3, 3));
    for (int week = 0; week < 3; ++week) {
        Zentavo::StoreSystem::SeasonPassChallengeGroup group;
        for (int j = 0; j < 5; ++j) {
            group.Challenges.push_back(MakeChallenge(1, 1));
            // All five have reached their target, but just these two are completed. The weekly
            // ratio counts completed ones, so it is 2 / 5 = 0.4 and not 1.
            if (j < 2) {
                group.Challenges.back()->Complete();
            }
        }
        challenges->WeeklyChallenges.push_back(std::move(group));
    }
    Level().SetSeasonPassChallenges(std::move(challenges));
    Level().CurrentXP().Value = 0;

    engine::GameObject* view = ShowView("SeasonPassChallengesView");
    engine::Transform* rows = Part(*view, "Daily/Rows")->transform();
    ASSERT_EQ(rows->childCount(), 2);
    const float xpBefore = Level().CurrentXP().Value;
    const int levelBefore = Level().CurrentLevel().Value;
    // An empty path presses the row itself. The unfinished row accepts the click but pays nothing.
    ASSERT_TRUE(Press(*rows->GetChild(0)->gameObject(), ""));
    EXPECT_EQ(Level().CurrentXP().Value, xpBefore);
    ASSERT_TRUE(Press(*rows->GetChild(1)->gameObject(), ""));
    // The second tap on the same row must not pay again, or the record would end up another
    // thousand points ahead of the expected one.
    ASSERT_TRUE(Press(*rows->GetChild(1)->gameObject(), ""));
    // Exactly what 1000 experience does to the same record.
    SeasonPassLevelData expected;
    // A separate record with the same season and starting values gets the points through AddXP.
    // That covers a gain that crosses into further levels without writing the experience needed
    // per level into the test.
    expected.SetSeasonPass(season);
    expected.CurrentLevel().Value = levelBefore;
    expected.CurrentXP().Value = xpBefore;
    expected.AddXP(1000.0f);
    EXPECT_EQ(Level().CurrentLevel().Value, expected.CurrentLevel().Value);
    EXPECT_FLOAT_EQ(Level().CurrentXP().Value, expected.CurrentXP().Value);
    EXPECT_EQ(Level().GetSeasonPassAllChallenges()->DailyChallenges.Challenges[1]->ChallengeState(),
              ChallengeState::Completed);
    EXPECT_TRUE(Part(*rows->GetChild(1)->gameObject(), "Done")->activeSelf());

    // Week 1 open, week 2 covered and counting down, week 3 covered; 2 of 5 done reads 40 %.
    const auto& weeks = view->GetComponent<Zentavo::UI::SeasonPassChallengesViewManager>()->Weeks();
    ASSERT_EQ(weeks.size(), 3u);
    // A covered week is not always counting down: just the next week to open shows a countdown,
    // while the one after it is covered without one.
    const bool covered[] = {false, true, true};
    const bool counting[] = {false, true, false};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Part(*weeks[i]->gameObject(), "Cover")->activeSelf(), covered[i]);
        EXPECT_EQ(weeks[i]->IsCountingDown(), counting[i]);
        EXPECT_EQ(TextAt(*weeks[i]->gameObject(), "Ratio"), "%40");
        EXPECT_FLOAT_EQ(Part(*weeks[i]->gameObject(), "Slider")->GetComponent<engine::Slider>()->value(),
                        0.4f);
    }
}

TEST_F(SeasonPassScreensTest, TheGoldLevelSkipPaysThroughTheSpendPathOrOpensTheGoldPopup) {
    StartSeasonManager();
    Level().CurrentLevel().Value = 0;
    Level().CurrentXP().Value = 10;
    engine::GameObject* view = ShowView("SeasonPassChallengesView");
    // The skip costs one gold for each experience point of the whole level. The 10 points already
    // gathered give no discount.
    const double price = Level().XpForNextLevel();
    // One gold short of the price: the level must stay and the gold popup must be queued instead.
    SetWallet(0, price - 1, 0, 0);
    ASSERT_TRUE(Press(*view, "Unlock/Button"));
    EXPECT_EQ(Level().CurrentLevel().Value, 0);
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"LocalCurrencyNotAvailable"});

    SetWallet(0, price, 0, 0);
    // Moves on to a new frame so that the next click is not taken for a repeat of the refused one.
    Frame();
    ASSERT_TRUE(Press(*view, "Unlock/Button"));
    EXPECT_EQ(Level().CurrentLevel().Value, 1);
    EXPECT_FLOAT_EQ(Level().CurrentXP().Value, 10.0f) << "the experience gathered carries over";
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 0.0);

    // On the last level there is nothing to skip.
    Level().CurrentLevel().Value = 3;
    // Far more gold than a skip needs, so an unchanged balance cannot be put down to an empty
    // wallet.
    SetWallet(0, 1000000, 0, 0);
    Frame();
    ASSERT_TRUE(Press(*view, "Unlock/Button"));
    EXPECT_EQ(Level().CurrentLevel().Value, 3);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 1000000.0);
}

} // namespace
