/*
 * Covers the ways to shorten a running cooldown: paying gold for the whole rest, or watching a
 * video for a share of it. The price and time formulas are checked on their own first, then
 * through the popup and its two buttons. The fixture and the popup share one timer object, so the
 * tests see what a button did by reading the time left on it. Wallet and video state are set
 * before the popup opens, and one test changes the wallet afterwards to show that the balance is
 * checked again at the click.
 */
#include "StoreTestWorld.h"

#include "engine/clock/TimeSpan.h"
#include "engine/ui/LocalizedText.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/ui/garage/spend/CurrencySkipCooldown.h"
#include "game/ui/garage/spend/RewardedVideoSkipCooldown.h"
#include "game/ui/garage/spend/SkipCooldownButton.h"
#include "game/ui/garage/spend/SkipCooldownPopup.h"
#include "game/ui/garage/spend/SkipCooldwonPopUpData.h"

namespace {

using StoreTest::LocalCurrencyType;

using Zentavo::Common::UnbiasedTimerObject;
using Zentavo::UI::CurrencySkipCooldown;
using Zentavo::UI::RewardedVideoSkipCooldown;
using Zentavo::UI::SkipCooldownPopup;
using Zentavo::UI::SkipCooldwonPopUpData;

class SkipCooldownTest : public StoreTest::World {
protected:
    SkipCooldownPopup* Open(float seconds) {
        // Each call replaces the fixture's timer, so later checks of the time left concern the
        // popup opened last.
        timer = UnbiasedTimerObject::CreateTimerObject("UPGRADE_TEST", seconds);
        return ShowPopup<SkipCooldownPopup>("SkipCooldownPopup", SkipCooldwonPopUpData{timer});
    }
    static engine::GameObject& Button(SkipCooldownPopup& popup, const std::string& name) {
        return *Part(*popup.gameObject(), "SkipCooldownPopup/Panel/" + name);
    }

    std::shared_ptr<UnbiasedTimerObject> timer;
};

TEST_F(SkipCooldownTest, SkipPricesAndTimesFollowTheTimeLeft) {
    struct Case {
        float remaining;
        float perMinute;
        int goldPrice;
        float share;
        float videoSkip;
        const char* videoText;
    };
    // Gold is the minutes left times the rate, cut to a whole number: 299 s at 1 a minute is 4.98,
    // so 4, and 59 s comes to 0. A video removes the share, as in 600 * 0.25 = 150 s, but takes
    // the whole rest when less than the 300 s limit is left, so 299 s goes completely.
    const std::vector<Case> cases = {
        {299.0f, 1.0f, 4, 0.25f, 299.0f, "4:59"},
        {600.0f, 2.0f, 20, 0.25f, 150.0f, "2:30"},
        {59.0f, 1.0f, 0, 0.5f, 59.0f, "0:59"},
        {1700.0f, 3.0f, 85, 0.25f, 425.0f, "7:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(CurrencySkipCooldown::PriceOf(c.remaining, c.perMinute), c.goldPrice);
        const float skip = RewardedVideoSkipCooldown::SkipTimeOf(c.remaining, c.share, 300.0f);
        EXPECT_FLOAT_EQ(skip, c.videoSkip);
        EXPECT_EQ(RewardedVideoSkipCooldown::MinutesAndSeconds(skip), c.videoText);
    }
}

TEST_F(SkipCooldownTest, TheSkipButtonOpensThePopupOnlyForARunningCooldown) {
    engine::GameObject* object = engine::GameObject::Create("Skip", canvas->transform());
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Button>();
    auto* skip = object->AddComponent<Zentavo::UI::SkipCooldownButton>();
    skip->OnEnableInit();
    ASSERT_TRUE(object->GetComponent<engine::Button>()->Press());
    // Without a timer the click is accepted but asks for no popup.
    EXPECT_TRUE(queued.empty());
    skip->SetTimer(UnbiasedTimerObject::CreateTimerObject("UPGRADE_TEST", 60.0f));
    ASSERT_TRUE(object->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"SkipCooldownPopup"});
}

TEST_F(SkipCooldownTest, GoldSkipsTheWholeRestOnlyWhenTheGoldIsTakenAtTheClick) {
    // 2 gold a minute: ten minutes cost 20.
    SetWallet(0, 25, 0, 0);
    SkipCooldownPopup* popup = Open(600.0f);
    ASSERT_NE(popup, nullptr);
    auto* gold = Button(*popup, "GoldButton").GetComponent<CurrencySkipCooldown>();
    EXPECT_EQ(gold->CurrencyNeeded(), 20);
    EXPECT_EQ(TextAt(Button(*popup, "GoldButton"), "Price"), "<sprite=0>20");
    ASSERT_TRUE(Press(Button(*popup, "GoldButton"), ""));
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 5.0);
    // Paying takes 20 of the 25 gold and clears the whole cooldown, not a part of it.
    EXPECT_TRUE(timer->IsTimerZero());
    EXPECT_TRUE(queued.empty());

    // The wallet was emptied after the popup opened: nothing is taken, nothing skipped, and the gold
    // popup tells what is missing.
    SetWallet(0, 25, 0, 0);
    popup = Open(600.0f);
    // The button was enabled for 25 gold and can still be pressed after this change, so the
    // spending at the click has to notice the shortage.
    TheWallet().Set(LocalCurrencyType::GOLD, 3);
    ASSERT_TRUE(Press(Button(*popup, "GoldButton"), ""));
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 3.0);
    // The tolerance of a second allows for a timer that keeps running during the test.
    EXPECT_NEAR(timer->RemainingTimeFloat(), 600.0f, 1.0f);
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"LocalCurrencyNotAvailable"});

    // Short or free: not clickable.
    SetWallet(0, 10, 0, 0);
    // Ten minutes cost 20 gold and the wallet holds 10.
    EXPECT_FALSE(Button(*Open(600.0f), "GoldButton").GetComponent<engine::Button>()->interactable());
    SetWallet(0, 10, 0, 0);
    // Twenty seconds at 2 gold a minute come to 0.67, cut to 0. The wallet would be enough, so it
    // is the zero price that disables the button.
    EXPECT_FALSE(Button(*Open(20.0f), "GoldButton").GetComponent<engine::Button>()->interactable());
}

TEST_F(SkipCooldownTest, AWatchedVideoRemovesItsShareOnce) {
    std::vector<std::function<void()>> videos;
    // The callback is stored instead of run, which lets the test decide when the video counts as
    // watched and how often that is reported.
    Zentavo::StoreSystem::EventManager::OnShowRewardedVideo.Subscribe(
        this, [&videos](const std::function<void()>& onWatched) { videos.push_back(onWatched); });
    // Set before the popup opens, so that the video button finds a video ready.
    Zentavo::Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady = true;
    SkipCooldownPopup* popup = Open(1200.0f);
    ASSERT_NE(popup, nullptr);
    engine::GameObject& video = Button(*popup, "VideoButton");
    // A quarter of 1200 s is 300 s, shown as 5:00.
    EXPECT_EQ(Part(video, "Info")->GetComponent<engine::LocalizedText>()->Resolve(), "Watch: -5:00 m");
    ASSERT_TRUE(Press(video, ""));
    ASSERT_EQ(videos.size(), 1u);
    videos[0]();
    EXPECT_NEAR(timer->RemainingTimeFloat(), 900.0f, 1.0f);
    EXPECT_FALSE(video.GetComponent<engine::Button>()->interactable());
    // A repeated report must change nothing. A second quarter, 225 s of the remaining 900, would
    // leave 675.
    videos[0]();
    EXPECT_NEAR(timer->RemainingTimeFloat(), 900.0f, 1.0f);
}

} // namespace
