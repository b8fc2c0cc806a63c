/*
 * Follows lists of prices through the transaction manager and records what leaves the wallet,
 * which videos are asked for and how often success is reported. A list is paid as a whole or not
 * at all. Without a video it is paid inside the call; with one, the call only asks for the video,
 * and the payment waits for the callback that the fixture has stored. Because the wallet can
 * change in between, the tests also play the callback late and twice.
 */
#include "economy/EconomyTestWorld.h"

#include "game/economy/currency/CashCurrency.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/currency/FreeCurrency.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/economy/currency/RewardedVideoCurrency.h"
#include "game/economy/currency/TicketCurrency.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Zentavo::StoreSystem;
using EconomyTest::LocalCurrencyType;

// These helpers return the base type, so prices of different kinds can stand together in one list.
std::shared_ptr<Currency> Cash(double amount) {
    return std::make_shared<CashCurrency>(amount);
}
std::shared_ptr<Currency> Gold(double amount) {
    return std::make_shared<GoldCurrency>(amount);
}
std::shared_ptr<Currency> Tickets(double amount) {
    return std::make_shared<TicketCurrency>(amount);
}
std::shared_ptr<Currency> Video() {
    return std::make_shared<RewardedVideoCurrency>();
}

// The ads layer: it keeps the callbacks of the videos it was asked to show until the test plays them.
class TransactionTest : public EconomyTest::World {
protected:
    void SetUp() override {
        World::SetUp();
        // The balances are set and stored before the subscription below, so payments starts out
        // empty and holds just what the test itself causes.
        TheWallet().Set(LocalCurrencyType::CASH, 1000);
        TheWallet().Set(LocalCurrencyType::GOLD, 50);
        Frame();
        Zentavo::Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady = true;
        EventManager::OnShowRewardedVideo.Subscribe(
            this, [this](const std::function<void()>& onWatched) { videos.push_back(onWatched); });
        Zentavo::Common::EventManager::OnCurrencyChange.Subscribe(
            this, [this](LocalCurrencyType type, double difference) {
                payments.push_back({type, difference});
            });
    }

    bool Spend(const CurrencyList& prices) {
        // True means that the list was accepted. With a video in it, successes is still unchanged
        // at that moment.
        return CurrencyTransactionManager::Spend(prices, [this] { ++successes; });
    }

    struct Payment {
        LocalCurrencyType type;
        double difference;
        // Lets whole payment lists be compared, including their order.
        bool operator==(const Payment&) const = default;
    };

    std::vector<std::function<void()>> videos;
    std::vector<Payment> payments;
    int successes = 0;
};

TEST_F(TransactionTest, TooLittleCurrencyChangesNothing) {
    // The second list fails on its sum: 600 and 401 each fit into 1000, but 1001 does not. In the
    // third, tickets and cash would do and the gold is one short. In the last, the missing cash
    // keeps even the video from being shown.
    const std::vector<CurrencyList> unaffordable = {
        {Cash(1001)},
        {Cash(600), Cash(401)},
        {Tickets(2), Cash(100), Gold(51)},
        {Video(), Cash(5000)},
    };
    const std::string storedBefore = Stored("GlobalVariables");
    for (const CurrencyList& prices : unaffordable) {
        EXPECT_FALSE(Spend(prices));
    }
    // A change made by mistake would be written at the end of this frame and show up in the stored
    // text below.
    Frame();
    EXPECT_TRUE(payments.empty());
    EXPECT_TRUE(videos.empty());
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 1000);
    EXPECT_EQ(Stored("GlobalVariables"), storedBefore);
}

TEST_F(TransactionTest, EnoughPaysEachPriceOnceCallsOnceAndSaves) {
    // The two cash prices use up the balance exactly. They are checked together but paid one by
    // one in list order, hence three payments.
    EXPECT_TRUE(Spend({Cash(600), Tickets(2), Cash(400)}));
    EXPECT_EQ((std::vector<Payment>{{LocalCurrencyType::CASH, -600},
                                    {LocalCurrencyType::TICKET, -2},
                                    {LocalCurrencyType::CASH, -400}}),
              payments);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 0);
    Frame();
    Restart();
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 0);
    // A new game starts with 10 tickets, and two were paid.
    EXPECT_EQ(Balance(LocalCurrencyType::TICKET), 8);
}

TEST_F(TransactionTest, ListsThatCannotBePaidAsAWhole) {
    EXPECT_FALSE(Spend({})) << "an empty list pays nothing";
    // No price in an empty list can fail the check, so the check says yes although Spend says no.
    // Callers cannot take one answer for the other.
    EXPECT_TRUE(CurrencyTransactionManager::CheckCurrencyAvailability({}));
    EXPECT_FALSE(Spend({Video(), Cash(1), Video()})) << "two videos in one list";
    Zentavo::Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady = false;
    EXPECT_FALSE(Spend({Video()})) << "no video ready";
    EXPECT_TRUE(payments.empty());
    EXPECT_TRUE(videos.empty());
    EXPECT_EQ(successes, 0);
}

TEST_F(TransactionTest, TheVideoComesFirstAndTheRestOnlyOnceItWasWatched) {
    // The cash stands first in the list, yet the video is asked for before it is taken.
    EXPECT_TRUE(Spend({Cash(200), Video()}));
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_TRUE(payments.empty()) << "nothing is taken while the video plays";
    videos[0]();
    EXPECT_EQ((std::vector<Payment>{{LocalCurrencyType::CASH, -200}}), payments);
    EXPECT_EQ(successes, 1);
    // The stored callback can be called again, so the transaction itself has to remember that it
    // is finished.
    videos[0]();
    EXPECT_EQ(successes, 1) << "a second report of the same video pays nothing more";
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 800);
}

TEST_F(TransactionTest, AWatchedVideoNeverGivesWhatCanNoLongerBePaid) {
    EXPECT_TRUE(Spend({Video(), Cash(700), Gold(10)}));
    ASSERT_EQ(videos.size(), 1u);
    // Leaves 500 of the 700 needed. The price was affordable when the video began, so this passes
    // only if the balance is checked again after it. The gold alone would suffice but is not taken
    // either.
    TheWallet().Spend(LocalCurrencyType::CASH, 500);
    // The spending above was recorded too and would hide whether the callback took something.
    payments.clear();
    videos[0]();
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 500);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 50);
}

TEST_F(TransactionTest, NoAdsLayerMeansTheVideoPriceIsNotPaid) {
    // The ready flag is still on, so the refusal comes from nobody listening to the request.
    EventManager::OnShowRewardedVideo.Unsubscribe(this);
    EXPECT_FALSE(CurrencyTransactionManager::Spend(Video(), [this] { ++successes; }));
    EXPECT_EQ(successes, 0);
}

TEST_F(TransactionTest, SinglePrices) {
    EXPECT_TRUE(CurrencyTransactionManager::Spend(std::make_shared<FreeCurrency>(), [this] { ++successes; }));
    EXPECT_EQ(successes, 1) << "a free price calls back at once";
    EXPECT_TRUE(CurrencyTransactionManager::Spend(Video(), [this] { ++successes; }));
    EXPECT_EQ(successes, 1) << "a video price only asks for the video";
    ASSERT_EQ(videos.size(), 1u);
    videos[0]();
    EXPECT_EQ(successes, 2);
    // One more than the 50 gold held: refused, and the success count stays where the video left
    // it.
    EXPECT_FALSE(CurrencyTransactionManager::Spend(Gold(51), [this] { ++successes; }));
    EXPECT_EQ(successes, 2);
}

TEST_F(TransactionTest, MergingKeepsOrderAndLeavesTheGivenPricesAlone) {
    const auto cash10 = Cash(10);
    const auto gold5 = Gold(5);
    const auto cash20 = Cash(20);
    const auto video = Video();
    // Cash is merged at the place of its first entry, 10 + 20 = 30, so four prices become three.
    const CurrencyList merged = CurrencyTransactionManager::AggregateArray({cash10, gold5, video, cash20});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_NE(dynamic_cast<CashCurrency*>(merged[0].get()), nullptr);
    EXPECT_DOUBLE_EQ(merged[0]->Price(), 30);
    EXPECT_NE(merged[0], cash10) << "merged on a clone";
    EXPECT_DOUBLE_EQ(merged[1]->Price(), 5);
    EXPECT_EQ(merged[2], video) << "other kinds are kept as they are";
    EXPECT_DOUBLE_EQ(cash10->Price(), 10);
    EXPECT_DOUBLE_EQ(cash20->Price(), 20);

    // With 29 in the wallet, 10 and 20 each fit but their sum of 30 does not. The plain check
    // looks at each price alone, and the aggregate check sees the sum.
    TheWallet().Set(LocalCurrencyType::CASH, 29);
    EXPECT_TRUE(CurrencyTransactionManager::CheckCurrencyAvailability({cash10, cash20}));
    EXPECT_FALSE(CurrencyTransactionManager::CheckCurrencyAvailabilityWithAggregate({cash10, cash20}));
}

} // namespace
