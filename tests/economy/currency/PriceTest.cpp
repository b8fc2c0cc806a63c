/*
 * Covers what a price does by itself, before any transaction: its text, its clone, whether it can
 * be paid, and its listener. The text and clone tests need no game state, while the availability
 * tests run in a world because those prices read the wallet, the shared global variables or a flag
 * they point to.
 */
#include "economy/EconomyTestWorld.h"

#include "game/economy/currency/CashCurrency.h"
#include "game/economy/currency/CurrencyHelper.h"
#include "game/economy/currency/FreeCurrency.h"
#include "game/economy/currency/FuelCurrency.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/economy/currency/RaceEventCurrency.h"
#include "game/economy/currency/RewardedVideoCurrency.h"
#include "game/economy/currency/TicketCurrency.h"

#include <memory>
#include <string>

namespace {

using namespace Zentavo::StoreSystem;
using EconomyTest::LocalCurrencyType;

struct PriceTextCase {
    std::shared_ptr<Currency> price;
    std::string text;
};

TEST(PriceText, ShowsCodeAndGroupedAmount) {
    // Whole amounts are grouped in threes and broken ones get two decimals. 0.29 guards the
    // rounding: times 100 it is slightly below 29 in a double, so cutting it off would show 0.28.
    // Five billion is beyond even an unsigned 32-bit integer. A negative amount shows neither
    // grouping nor decimals, and fuel prints 2.5 without padding.
    const PriceTextCase cases[] = {
        {std::make_shared<CashCurrency>(12500), "<sprite=1> 12,500"},
        {std::make_shared<GoldCurrency>(1005000), "<sprite=0> 1,005,000"},
        {std::make_shared<TicketCurrency>(3), "Ticket 3"},
        {std::make_shared<CashCurrency>(999), "<sprite=1> 999"},
        {std::make_shared<CashCurrency>(1000), "<sprite=1> 1,000"},
        {std::make_shared<CashCurrency>(1000000), "<sprite=1> 1,000,000"},
        {std::make_shared<CashCurrency>(2.5), "<sprite=1> 2.50"},
        // Hundredths keep their leading zero.
        {std::make_shared<CashCurrency>(3.0625), "<sprite=1> 3.06"},
        {std::make_shared<CashCurrency>(0.29), "<sprite=1> 0.29"},
        // Past the 32-bit range the digits are still the real ones.
        {std::make_shared<GoldCurrency>(5000000000.0), "<sprite=0> 5,000,000,000"},
        {std::make_shared<CashCurrency>(-2500.75), "<sprite=1> -2500"},
        {std::make_shared<FreeCurrency>(), "FREE 0"},
        {std::make_shared<RaceEventCurrency>(), "Event"},
        {std::make_shared<FuelCurrency>(1), "x1<sprite=2>"},
        {std::make_shared<FuelCurrency>(2.5), "x2.5<sprite=2>"},
    };
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(price->PriceWithCurrencyCode(), text);
    }
}

TEST(PriceText, ListShowsEveryPriceOnItsOwnLine) {
    EXPECT_EQ(CurrencyHelper::GetString({}), "");
    // The line break follows every price, the last one included, so an empty list gives an empty
    // text.
    EXPECT_EQ(
        CurrencyHelper::GetString({std::make_shared<CashCurrency>(100), std::make_shared<FuelCurrency>(1)}),
        "<sprite=1> 100\nx1<sprite=2>\n");
}

TEST(PriceClone, MergesOnTheCloneOnly) {
    const auto original = std::make_shared<CashCurrency>(100);
    // AddPrice changes the object it is called on, so merging needs a clone to leave the shared
    // original at 100.
    const std::shared_ptr<LocalCurrencyBase> clone = original->Clone();
    clone->AddPrice(50);
    EXPECT_DOUBLE_EQ(original->Price(), 100);
    EXPECT_DOUBLE_EQ(clone->Price(), 150);
    // The clone must keep its concrete kind, although it is returned as the base type.
    EXPECT_NE(dynamic_cast<CashCurrency*>(clone.get()), nullptr);
}

class PriceAvailability : public EconomyTest::World {};

TEST_F(PriceAvailability, LocalPriceNeedsTheWholeAmountAndOtherKindsTheirSwitch) {
    // An exact balance is enough, and a hundredth more is not. Fuel and gold are not set here, so
    // they have their new-game balances of 10 and 0.
    TheWallet().Set(LocalCurrencyType::CASH, 250);
    EXPECT_TRUE(CashCurrency(250).IsCurrencyAvailable());
    EXPECT_FALSE(CashCurrency(250.01).IsCurrencyAvailable());
    EXPECT_TRUE(FuelCurrency(10).IsCurrencyAvailable());
    EXPECT_FALSE(GoldCurrency(1).IsCurrencyAvailable());

    RewardedVideoCurrency video;
    auto& globals = Zentavo::Common::GlobalVariablesHolder_SO::Instance();
    // Set explicitly to false first, because the holder is shared and not a member of this test.
    globals.IsRewardedVideoReady = false;
    EXPECT_FALSE(video.IsCurrencyAvailable());
    globals.IsRewardedVideoReady = true;
    EXPECT_TRUE(video.IsCurrencyAvailable());
    // Even a ready video cannot be paid on the spot.
    EXPECT_FALSE(video.CanProcessInstant());

    Zentavo::Common::BoolVariable unlocked;
    // The price keeps the pointer and reads the flag at each question, so changing the flag
    // afterwards is enough. The flag must outlive the price.
    RaceEventCurrency event(&unlocked);
    EXPECT_FALSE(event.IsCurrencyAvailable());
    unlocked.Value = true;
    EXPECT_TRUE(event.IsCurrencyAvailable());
}

TEST_F(PriceAvailability, VideoPriceListenerFollowsTheAdsState) {
    RewardedVideoCurrency video;
    int refreshed = 0;
    video.RegisterCallback(this, [&refreshed] { ++refreshed; });
    Zentavo::Common::EventManager::RewardedVideoStateChanged();
    video.UnRegisterCallback(this);
    // Fired again after unregistering: a count of 1 shows both that the first event arrived and
    // that this one did not.
    Zentavo::Common::EventManager::RewardedVideoStateChanged();
    EXPECT_EQ(refreshed, 1);
}

} // namespace
