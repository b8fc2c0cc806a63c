/*
 * Buys and grants store offers in a test world and follows the effects through balances, stock
 * counts, events and the saved text. The fixture listens to the purchase and stock events from
 * SetUp on, so a test can check how often each was raised as well as what changed. A purchase has
 * to pass both the price and the stock check before anything moves, and a changed stock goes to
 * the save without a separate call. The last test needs no world and measures reward chances with
 * a seeded generator.
 */
#include "economy/EconomyTestWorld.h"

#include "game/economy/Stock_SO.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/store/PotentialReward.h"
#include "game/economy/store/StoreItem.h"
#include "game/economy/store/StoreReward_BASE.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Zentavo::StoreSystem;
using EconomyTest::LocalCurrencyType;
using Zentavo::Common::Stock_SO;

class StoreItemTest : public EconomyTest::World {
protected:
    void SetUp() override {
        // The base set-up runs first, so the handlers are added to a world that is already
        // prepared.
        World::SetUp();
        EventManager::OnStoreItemBuyed.Subscribe(
            this, [this](StoreItem* item, const std::vector<RewardResult>& results) {
                // Only the number of results is kept, as the vector arrives by reference and need
                // not outlive the call.
                bought.push_back({item, results.size()});
            });
        Zentavo::Common::EventManager::OnStockHasChanged.Subscribe(this,
                                                                   [this](Stock_SO*) { ++stockChanges; });
    }

    static StoreItem& Item(const char* name) { return *engine::Resources::Load<StoreItem>(name); }
    static Stock_SO& Stock(const char* name) { return *engine::Resources::Load<Stock_SO>(name); }

    static double AmountOf(const RewardResult& result) {
        const auto& card = std::get<std::shared_ptr<Card>>(result);
        // any_cast wants the exact stored type: an amount kept as an int or a float would throw
        // here, not convert.
        return std::any_cast<double>(card->CardObjectRaw());
    }

    struct Bought {
        StoreItem* item;
        std::size_t results;
    };
    std::vector<Bought> bought;
    int stockChanges = 0;
};

TEST_F(StoreItemTest, BuyingFiveGivesEachRewardFiveTimesInARowAndTellsOnce) {
    StoreItem& offer = Item("Offer_Cash");
    const std::vector<RewardResult> results = offer.GiveRewards(BuyPackAmount::Buy_5);
    // The offer holds two rewards, cash and a ticket, so five packs give 2 * 5 = 10 results,
    // grouped by reward and not by pack. Cash therefore fills indexes 0 to 4 and tickets 5 to 9.
    ASSERT_EQ(results.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(AmountOf(results[i]), 1000) << "the five cash rewards come first";
        EXPECT_EQ(AmountOf(results[5 + i]), 1);
    }
    // One event covers the whole purchase and carries all ten results; five packs do not mean five
    // events.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].item, &offer);
    EXPECT_EQ(bought[0].results, 10u);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 5000);
    // The wallet starts with 10 tickets, and five packs add 5.
    EXPECT_EQ(Balance(LocalCurrencyType::TICKET), 15);
}

TEST_F(StoreItemTest, AStockedOfferRunsOutAndStaysOutAfterARestart) {
    StoreItem& offer = Item("Offer_LimitedFuel");
    TheWallet().Set(LocalCurrencyType::FUEL, 0);
    // One pack costs 5 gold, so 4 is just too little. The refused purchase must leave the stock at
    // 2 and raise no event.
    TheWallet().Set(LocalCurrencyType::GOLD, 4);
    EXPECT_FALSE(offer.Buy(BuyPackAmount::Buy_1)) << "too little gold";
    EXPECT_EQ(Stock("Stock_LimitedFuel").StockCountVariable(), 2);
    EXPECT_TRUE(bought.empty());

    TheWallet().Set(LocalCurrencyType::GOLD, 100);
    int onBought = 0;
    // Two purchases use up the stock of 2. They take 2 * 5 = 10 gold, from 100 to 90, and give 2 *
    // 3 = 6 fuel, from 0 to 6.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(
            offer.Buy(BuyPackAmount::Buy_1, [&onBought](const std::vector<RewardResult>&) { ++onBought; }));
    }
    EXPECT_EQ(onBought, 2);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 90);
    EXPECT_EQ(Balance(LocalCurrencyType::FUEL), 6);
    EXPECT_FALSE(offer.IsInStock());
    EXPECT_EQ(stockChanges, 2);
    EXPECT_NE(Stored("StoreVariables").find(R"({"id":"stock_limited_fuel","c":0})"), std::string::npos)
        << "a stock is saved as soon as it changes: " << Stored("StoreVariables");

    // Gold is plentiful now, so the empty stock alone refuses the purchase, and nothing may be
    // charged.
    EXPECT_FALSE(offer.Buy(BuyPackAmount::Buy_1));
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 90);

    Restart();
    StoreItem& again = Item("Offer_LimitedFuel");
    EXPECT_FALSE(again.IsInStock());
    EXPECT_FALSE(again.Buy(BuyPackAmount::Buy_1));
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 90);
    EXPECT_EQ(Balance(LocalCurrencyType::FUEL), 6);

    // The refill brings the same offer back on sale, which shows that only the stock count held it
    // back.
    Stock("Stock_LimitedFuel").RefillStockToDefaultValue();
    EXPECT_TRUE(again.Buy(BuyPackAmount::Buy_1));
}

TEST_F(StoreItemTest, AStockAtItsFullCountIsNotWritten) {
    Stock_SO& stock = Stock("Stock_Untouched");
    EXPECT_TRUE(stock.IsDefault());
    Zentavo::StoreSystem::StoreVariables_SO::Instance().SaveInstant();
    EXPECT_EQ(Stored("StoreVariables").find("stock_untouched"), std::string::npos);
    // The full count is 5, so one step down gives 4 and the stock enters the save.
    stock.DecreaseStock();
    EXPECT_NE(Stored("StoreVariables").find(R"({"id":"stock_untouched","c":4})"), std::string::npos);
    // Four of these ten calls bring the count from 4 to 0; the other six must leave it there.
    for (int i = 0; i < 10; ++i) {
        stock.DecreaseStock();
    }
    EXPECT_EQ(stock.StockCountVariable(), 0) << "a stock never counts below zero";
    EXPECT_FALSE(stock.HasStock());
}

TEST_F(StoreItemTest, NoAdsIsSwitchedOnToldAndSavedAtOnce) {
    bool told = false;
    EventManager::OnNoAdsBought.Subscribe(this, [&told](bool value) { told = value; });
    NoAdsStoreReward().GiveReward(1);
    EXPECT_TRUE(told);
    EXPECT_TRUE(StoreVariables_SO::Instance().IsNoAdsBought()->Value);
    EXPECT_NE(Stored("StoreVariables").find(R"("ads":{"v":true})"), std::string::npos);
    // The handler holds a reference to the local told, so it has to go before the test body
    // returns.
    EventManager::OnNoAdsBought.Unsubscribe(this);
}

TEST(PotentialRewardTest, TheChanceIsAPercentage) {
    Zentavo::Common::PotentialReward sure;
    sure.probability = 100;
    Zentavo::Common::PotentialReward never;
    never.probability = 0;
    Zentavo::Common::PotentialReward half;
    half.probability = 50;
    // A fixed seed gives the same draws on every run, so the tolerance below cannot fail now and
    // then.
    engine::RandomGenerator generator(3);
    int sureHits = 0;
    int neverHits = 0;
    int halfHits = 0;
    for (int i = 0; i < 4000; ++i) {
        sureHits += sure.IsRewardReady(generator) ? 1 : 0;
        neverHits += never.IsRewardReady(generator) ? 1 : 0;
        halfHits += half.IsRewardReady(generator) ? 1 : 0;
    }
    // A 100 percent chance may miss once in 4000 draws, while a 0 percent chance may not hit at
    // all. The half chance may lie 0.03 off, roughly 1880 to 2120 hits.
    EXPECT_GE(sureHits, 3999);
    EXPECT_EQ(neverHits, 0);
    EXPECT_NEAR(halfHits / 4000.0, 0.5, 0.03);
}

} // namespace
