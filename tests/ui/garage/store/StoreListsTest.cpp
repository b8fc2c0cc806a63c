/*
 * Checks how store offers reach the player: the three tab views, the purchase of a single offer,
 * and the choice of offers for a missing amount. Expected lists come from the store's own
 * categories where the order matters, and from fixed names where the selection rule is tested. A
 * purchase runs from the card's button to the wallet, and ends either in the rewards or in a
 * queued popup for the currency that is short. The popup request carries the type and price from
 * which such a selection of offers can be made.
 */
#include "StoreTestWorld.h"

#include "engine/ui/NamedButton.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/store/StoreItem.h"
#include "game/ui/garage/store/BetterLocalCurrencyStoreItemLister.h"
#include "game/ui/garage/store/StoreItemUI.h"
#include "game/ui/garage/store/StoreSceneStoreItemLister.h"

namespace {

using StoreTest::LocalCurrencyType;

using Zentavo::StoreSystem::StoreCategory;
using Zentavo::StoreSystem::StoreItem;
using Zentavo::StoreSystem::StoreVariables_SO;
using Zentavo::UI::BetterLocalCurrencyStoreItemLister;
using Zentavo::UI::StoreSceneStoreItemLister;

class StoreListsTest : public StoreTest::World {
protected:
    static const std::vector<StoreItem*>& Tab(StoreCategory category) {
        return StoreVariables_SO::Instance().GetStoreCategories().at(category);
    }
    // Turns offers into their names, so a failed comparison prints readable lists instead of
    // addresses.
    static std::vector<std::string> Names(const std::vector<StoreItem*>& items) {
        std::vector<std::string> names;
        for (const StoreItem* item : items) {
            names.push_back(item->name);
        }
        return names;
    }
};

TEST_F(StoreListsTest, EachTabShowsItsOffersInContentOrderWithNumberedBuyButtons) {
    const std::vector<std::pair<std::string, StoreCategory>> tabs = {
        {"CashStoreView", StoreCategory::CASH},
        {"GoldStoreView", StoreCategory::GOLD},
        {"FuelStoreView", StoreCategory::FUEL},
    };
    for (const auto& [viewName, category] : tabs) {
        SCOPED_TRACE(viewName);
        engine::GameObject* view = ShowView(viewName);
        auto* lister = Part(*view, "Strip/StoreItemStrip")->GetComponent<StoreSceneStoreItemLister>();
        ASSERT_NE(lister, nullptr);
        // Comparing whole lists checks the order as well as the content: the lister may neither
        // sort nor drop offers.
        EXPECT_EQ(Names(lister->StoreItems()), Names(Tab(category)));
        engine::Transform* content = Part(*view, "Strip/StoreItemStrip/Viewport/Content")->transform();
        ASSERT_EQ(content->childCount(), static_cast<int>(Tab(category).size()));
        for (int i = 0; i < content->childCount(); ++i) {
            const engine::GameObject& card = *content->GetChild(i)->gameObject();
            // Card numbers start at 1 while the children start at 0, so the first card is number 1
            // and its button reports Buy1.
            EXPECT_EQ(card.GetComponent<Zentavo::UI::StoreItemUI>()->Index(), i + 1);
            // The reported name of a buy button tells the cards of a list apart.
            EXPECT_EQ(Part(card, "BuyButton")->GetComponent<engine::NamedButton>()->buttonName,
                      "Buy" + std::to_string(i + 1));
            EXPECT_FALSE(TextAt(card, "BuyButton/Price").empty());
        }
    }
}

TEST_F(StoreListsTest, BuyingPaysThePriceOnceAndGivesTheRewardsOrOpensThePopupOfTheShortCurrency) {
    engine::GameObject* view = ShowView("CashStoreView");
    engine::Transform* content = Part(*view, "Strip/StoreItemStrip/Viewport/Content")->transform();
    const engine::GameObject& small = *content->GetChild(0)->gameObject();
    EXPECT_EQ(TextAt(small, "Amount"), "<sprite=1>5,000");

    // One gold less than the price of 10.
    SetWallet(0, 9, 0, 0);
    ASSERT_TRUE(Press(small, "BuyButton"));
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"LocalCurrencyNotAvailable"});
    const auto* asked = std::any_cast<Zentavo::UI::LocalCurrencyNotAvailablePopupData>(&queued[0].data);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->currencyType, LocalCurrencyType::GOLD);
    // The request names the full price of 10, not the one gold that is missing.
    EXPECT_EQ(asked->price, 10.0);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 9.0);
    EXPECT_EQ(purchases, 0);

    SetWallet(0, 10, 0, 0);
    // Starts a new frame; in the same one the click below would be ignored as a repeat of the
    // refused click.
    Frame();
    ASSERT_TRUE(Press(small, "BuyButton"));
    // A second click in the same frame is ignored.
    Press(small, "BuyButton");
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 0.0);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 5000.0);
    EXPECT_EQ(purchases, 1);
}

TEST_F(StoreListsTest, OffersForAMissingAmountCoverItInStoreOrderUpToTheLimit) {
    struct Case {
        LocalCurrencyType type;
        double amount;
        int limit;
        std::vector<std::string> offers;
    };
    // An offer qualifies when its amount is at least the one asked for, and the list is then cut
    // at the limit. Small gives 5,000 cash, so it covers 500 but not 5001, while Large with 30,000
    // covers both. A fuel amount of 0 lets all three fuel offers in, and 2 drops the smallest.
    // When nothing qualifies, as for gold here, the result is an empty list.
    const std::vector<Case> cases = {
        // The video offer's amount grows with the player's best class.
        {LocalCurrencyType::CASH,
         500,
         3,
         {"StoreItem_Cash_Small", "StoreItem_Cash_Large", "StoreItem_Cash_Video"}},
        {LocalCurrencyType::CASH, 500, 2, {"StoreItem_Cash_Small", "StoreItem_Cash_Large"}},
        {LocalCurrencyType::CASH, 5001, 3, {"StoreItem_Cash_Large"}},
        {LocalCurrencyType::CASH, 100, 1, {"StoreItem_Cash_Small"}},
        {LocalCurrencyType::FUEL,
         0,
         3,
         {"StoreItem_Fuel_One", "StoreItem_Fuel_Full", "StoreItem_Fuel_Video"}},
        {LocalCurrencyType::FUEL, 2, 3, {"StoreItem_Fuel_Full", "StoreItem_Fuel_Video"}},
        {LocalCurrencyType::GOLD, 6, 3, {}},
    };
    for (const Case& c : cases) {
        // The amount labels a failure, but several rows share 500, so the limit or the expected
        // names tell those apart.
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Names(BetterLocalCurrencyStoreItemLister::RelatedItems(c.type, c.amount, c.limit)),
                  c.offers);
    }
}

} // namespace
