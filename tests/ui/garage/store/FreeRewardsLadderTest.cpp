/*
 * Walks a ladder of five free rewards that share one Claim button, then a rest of four hours. The
 * saved index names the active card: those before it are claimed, those after it wait. The fifth
 * claim sets the index back to 0 and starts a timer, and while that runs all cards show as
 * claimed. The tests compare the cards on screen with this saved state, also after a restart.
 */
#include "StoreTestWorld.h"

#include "engine/clock/TimeSpan.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/store/StoreItem.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/ui/garage/store/FreeRewardsStoreItemLister.h"
#include "game/ui/garage/store/FreeRewardsStoreItemUI.h"
#include "game/ui/garage/store/StoreItemUI.h"

namespace {

using StoreTest::LocalCurrencyType;

using State = Zentavo::UI::FreeRewardsStoreItemUI::FreeRewardStoreItemState;
using Zentavo::StoreSystem::StoreVariables_SO;
using Zentavo::UI::FreeRewardsStoreItemLister;

class FreeRewardsLadderTest : public StoreTest::World {
protected:
    // States, Claim and CardX all read view and lister, so this must run before them, and again
    // after a restart.
    void Open() {
        view = ShowView("FreeRewardsView");
        lister = Part(*view, "Ladder")->GetComponent<FreeRewardsStoreItemLister>();
        ASSERT_NE(lister, nullptr);
        ASSERT_EQ(lister->FreeRewardsStoreItemUIs().size(), 5u);
    }
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& card : lister->FreeRewardsStoreItemUIs()) {
            states.push_back(card->State());
        }
        return states;
    }
    engine::GameObject& Claim() const { return *Part(*view, "Ladder/Claim"); }
    float CardX(int index) const {
        return lister->StoreItemUIs()[static_cast<std::size_t>(index)]->transform()->position().x;
    }
    static int SavedIndex() { return StoreVariables_SO::Instance().FreeRewardsStoreData().index; }

    engine::GameObject* view = nullptr;
    FreeRewardsStoreItemLister* lister = nullptr;
};

TEST_F(FreeRewardsLadderTest, ClaimsWalkTheLadderThenItRestsFourHoursAndStartsAgain) {
    SetWallet(0, 0, 0, 0);
    Open();
    EXPECT_EQ(States(), (std::vector<State>{State::ACTIVE, State::WAITING, State::WAITING, State::WAITING,
                                            State::WAITING}));
    // These are balances after each claim, not single rewards: the first adds 500 cash, the third
    // 1000, and the second and fourth leave cash as it is. The fifth claim then adds 2500 to reach
    // 4000.
    const double expectedCash[] = {500, 500, 1500, 1500};
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Press(Claim(), ""));
        Frame();
        EXPECT_EQ(SavedIndex(), step);
        // step counts claims from 1 and cards count from 0, so after claim 1 card 0 is CLAIMED and
        // card 1 is ACTIVE. The loop ends at 4 because the fifth claim has no next card.
        EXPECT_EQ(States()[static_cast<std::size_t>(step - 1)], State::CLAIMED);
        EXPECT_EQ(States()[static_cast<std::size_t>(step)], State::ACTIVE);
        EXPECT_TRUE(Claim().activeSelf());
        EXPECT_FLOAT_EQ(Claim().transform()->position().x, CardX(step));
        // If all cards sat at the same x, the check above would pass without the Claim button
        // moving.
        EXPECT_NE(CardX(step), CardX(step - 1));
        EXPECT_EQ(Balance(LocalCurrencyType::CASH), expectedCash[step - 1]);
    }
    ASSERT_TRUE(Press(Claim(), ""));
    Frame();
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 4000.0);
    EXPECT_EQ(SavedIndex(), 0);
    const auto timer = StoreVariables_SO::Instance().FreeRewardsStoreData().unbiasedTimerObject;
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->ID(), "FREEREWARDS_STORE");
    // Four hours are 4 * 3600 = 14400 seconds; the tolerance allows for time passing in the frame
    // after the claim.
    EXPECT_NEAR(timer->RemainingTimeFloat(), 14400.0f, 1.0f);
    EXPECT_EQ(States(), std::vector<State>(5, State::CLAIMED));
    EXPECT_FALSE(Claim().activeSelf());

    // The rest survives a restart; a claim while it runs gives nothing.
    Restart();
    Open();
    EXPECT_EQ(States(), std::vector<State>(5, State::CLAIMED));
    // The Claim object is inactive now, so the handler is called directly: it has to refuse by
    // itself while the timer runs.
    lister->OnBuyButtonClick();
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 4000.0);

    // One second past the end of the rest.
    clock.Advance(engine::TimeSpan::FromSeconds(14401));
    Frame();
    Frame();
    EXPECT_EQ(StoreVariables_SO::Instance().FreeRewardsStoreData().unbiasedTimerObject, nullptr);
    EXPECT_EQ(States()[0], State::ACTIVE);
    EXPECT_TRUE(Claim().activeSelf());
}

TEST_F(FreeRewardsLadderTest, APurchaseOfAnotherOfferLeavesTheLadderAlone) {
    SetWallet(0, 10, 0, 0);
    Open();
    // Gives the rewards of an item from the CASH category, which must neither move the saved index
    // nor claim a card.
    StoreVariables_SO::Instance()
        .GetStoreCategories()
        .at(Zentavo::StoreSystem::StoreCategory::CASH)[0]
        ->GiveRewards();
    EXPECT_EQ(SavedIndex(), 0);
    EXPECT_EQ(States()[0], State::ACTIVE);
}

} // namespace
