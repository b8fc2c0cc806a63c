/*
 * Checks the daily rewards popup and the button that offers it: a claim pays the day, saves it and
 * starts a cooldown, and after the seventh day the cycle begins again. The state is two saved
 * fields, lastClaimedDay, counted from 0 with -1 for a new cycle, and a timer that is null when no
 * cooldown runs. The tests reach any day by writing these before opening the popup.
 */
#include "StoreTestWorld.h"

#include "engine/clock/TimeSpan.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/ui/garage/daily/DailyRewardsButton.h"
#include "game/ui/garage/daily/DailyRewardsPopUpManager.h"
#include "game/ui/garage/daily/DailyRewardsSlot.h"

namespace {

using StoreTest::LocalCurrencyType;
using Zentavo::Common::DailyRewardsPopUpData;
using Zentavo::UI::DailyRewardsPopUpManager;

class DailyRewardsTest : public StoreTest::World {
protected:
    void SetUp() override {
        StoreTest::World::SetUp();
        Zentavo::UI::EventManager::OnHideOrRemoveFromQueue.Subscribe(
            this, [this](const Zentavo::UI::PopUpReferencePtr&) { ++closes; });
    }
    static DailyRewardsPopUpData& Saved() {
        return Zentavo::Common::GlobalVariablesHolder_SO::Instance().DailyRewardsPopUpData;
    }
    DailyRewardsPopUpManager* Open() {
        // The any holds a pointer to the saved data, so claims change the saved state itself and
        // not a copy. The stored type must match exactly for any_cast to find it.
        DailyRewardsPopUpData* saved = &Saved();
        return ShowPopup<DailyRewardsPopUpManager>("DailyRewards", std::any(saved));
    }
    static engine::GameObject& Panel(DailyRewardsPopUpManager& popup) {
        return *Part(*popup.gameObject(), "DailyRewards/Panel");
    }
    // day counts from 0 and is used as an index without a range check. The result is false when
    // the slot's button does not take the press, as during the cooldown.
    static bool PressDay(DailyRewardsPopUpManager& popup, int day) {
        return popup.RewardSlots()[static_cast<std::size_t>(day)]->GetComponent<engine::Button>()->Press();
    }
    void WaitOutCooldown() {
        // A day and one second, which takes the clock past the cooldown started by a claim. The
        // frames that follow give the game time to react.
        clock.Advance(engine::TimeSpan::FromSeconds(86401));
        Frame();
        Frame();
    }

    int closes = 0;
};

TEST_F(DailyRewardsTest, TheButtonOffersThePopupByItselfOnlyWhenTheCooldownIsOver) {
    engine::GameObject* object = engine::GameObject::Create("DailyRewardsButton", canvas->transform());
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<Zentavo::UI::DailyRewardsButton>();
    button->OnEnableInit();
    // Enabling the button has already queued one popup, so the press below adds the second, found
    // at index 1.
    ASSERT_EQ(QueuedNames(), std::vector<std::string>{"DailyRewards"});
    ASSERT_TRUE(object->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(QueuedNames().size(), 2u);
    // Compares addresses, to show that the popup is handed the saved data itself.
    EXPECT_EQ(*std::any_cast<DailyRewardsPopUpData*>(&queued[1].data), &Saved());

    // A running timer stands for a cooldown in progress. A new button is needed because the offer
    // is made when a button is enabled.
    Saved().dailyRewardsTimer = Zentavo::Common::UnbiasedTimerObject::CreateTimerObject("_drt", 600.0f);
    queued.clear();
    object = engine::GameObject::Create("DailyRewardsButton2", canvas->transform());
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Button>();
    object->AddComponent<Zentavo::UI::DailyRewardsButton>()->OnEnableInit();
    EXPECT_TRUE(queued.empty());
}

TEST_F(DailyRewardsTest, AClaimGivesTheDayOnceStartsTheCooldownAndTheCycleWraps) {
    SetWallet(0, 0, 0, 0);
    DailyRewardsPopUpManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RewardSlots().size(), 7u);
    EXPECT_FALSE(Part(Panel(*popup), "Back")->activeSelf());
    EXPECT_EQ(popup->ClaimButtonNameForAnalytics(), "app_open_claim");

    ASSERT_TRUE(PressDay(*popup, 0));
    // A second tap while the popup closes gives nothing more.
    Frame();
    // The result is not checked, as only the balance and the number of closes matter. Claim is
    // also called directly, so the refusal cannot rest on the button's state alone.
    PressDay(*popup, 0);
    popup->Claim();
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 1000.0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Saved().lastClaimedDay, 0);
    ASSERT_NE(Saved().dailyRewardsTimer, nullptr);
    EXPECT_EQ(Saved().dailyRewardsTimer->ID(), "_drt");
    EXPECT_TRUE(Part(Panel(*popup), "Back")->activeSelf());
    EXPECT_FALSE(Part(Panel(*popup), "Claim")->GetComponent<engine::Button>()->interactable());

    // Saved: after a restart the popup shows day 1 claimed and the cooldown running.
    Restart();
    EXPECT_EQ(Saved().lastClaimedDay, 0);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Part(Panel(*popup), "Back")->activeSelf());
    EXPECT_FALSE(PressDay(*popup, 1));
    EXPECT_EQ(Saved().lastClaimedDay, 0);

    // The last day of the cycle starts it again.
    Saved().lastClaimedDay = 5;
    // With day 5 claimed and no timer, slot 6 is next. Claiming it saves -1, so the next day is -1
    // + 1 = 0.
    Saved().dailyRewardsTimer = nullptr;
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PressDay(*popup, 6));
    EXPECT_EQ(Saved().lastClaimedDay, -1);
    WaitOutCooldown();
    EXPECT_EQ(Saved().dailyRewardsTimer, nullptr);
    EXPECT_TRUE(Part(Panel(*popup), "Claim")->GetComponent<engine::Button>()->interactable());
    // Emptied so that the 1000 cash below can only come from claiming the first day again.
    SetWallet(0, 0, 0, 0);
    popup = Open();
    ASSERT_TRUE(PressDay(*popup, 0));
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 1000.0);
}

} // namespace
