/*
 * Changes store and wallet values, saves them, restarts the test world and compares what comes
 * back with what was written. Objects are looked up again after Restart(); only plain copies taken
 * earlier, such as the save text and cooldownEnd, are carried across. Comparing the whole save
 * text as well as single values also catches a field that no separate check names.
 */
#include "economy/EconomyTestWorld.h"

#include "game/economy/Stock_SO.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <string>

namespace {

using namespace Zentavo::StoreSystem;
using EconomyTest::LocalCurrencyType;
using Zentavo::Common::Stock_SO;
using Zentavo::Common::UnbiasedTimerObject;

class StoreDatabaseTest : public EconomyTest::World {
protected:
    static StoreVariables_SO& Store() { return StoreVariables_SO::Instance(); }
    static Stock_SO& Stock(const char* name) { return *engine::Resources::Load<Stock_SO>(name); }
};

TEST_F(StoreDatabaseTest, ANewStoreWritesOnlyWhatItMustKeep) {
    Store().SetToDefaultValues();
    // The text is compared whole, so key order and number style count too: "xp" must print 0.0
    // while "cl" prints 0. The stock list is empty because a stock at its full count is left out.
    EXPECT_EQ(
        Store().SaveDataString(),
        R"({"ads":{"v":false},"stck":[],"frsd":{},"spld":{"cl":{"v":0},"xp":{"v":0.0},"nc":[],"pc":[]}})");
}

TEST_F(StoreDatabaseTest, EveryStoreValueComesBackAfterARestart) {
    // Both counts differ from the full ones, 2 and 5, because a full stock is not written and
    // would prove nothing about reading back.
    Stock("Stock_LimitedFuel").SetStockCountToSavedValue(0);
    Stock("Stock_Untouched").SetStockCountToSavedValue(3);
    const engine::DateTime cooldownEnd = clock.NowUtc() + engine::TimeSpan::FromSeconds(14400);
    Store().FreeRewardsStoreData() =
        FreeRewardsStoreData(2, UnbiasedTimerObject::CreateTimerObject("FREEREWARDS_STORE", cooldownEnd));
    Store().IsNoAdsBought()->Value = true;
    ASSERT_TRUE(Store().SaveInstant());
    const std::string written = Stored("StoreVariables");

    Restart();
    EXPECT_EQ(Stock("Stock_LimitedFuel").StockCountVariable(), 0);
    EXPECT_EQ(Stock("Stock_Untouched").StockCountVariable(), 3);
    const FreeRewardsStoreData& ladder = Store().FreeRewardsStoreData();
    EXPECT_EQ(ladder.index, 2);
    ASSERT_NE(ladder.unbiasedTimerObject, nullptr);
    EXPECT_EQ(ladder.unbiasedTimerObject->ID(), "FREEREWARDS_STORE");
    EXPECT_EQ(ladder.unbiasedTimerObject->EndDateTime(), cooldownEnd);
    EXPECT_TRUE(Store().IsNoAdsBought()->Value);
    EXPECT_EQ(Store().SaveDataString(), written) << "read back exactly";

    // Going back to defaults refills the stocks as well, LimitedFuel from 0 to 2, and drops the
    // cooldown timer instead of restarting it.
    Store().SetToDefaultValues();
    EXPECT_EQ(Stock("Stock_LimitedFuel").StockCountVariable(), 2);
    EXPECT_EQ(Store().FreeRewardsStoreData().index, 0);
    EXPECT_EQ(Store().FreeRewardsStoreData().unbiasedTimerObject, nullptr);
    EXPECT_FALSE(Store().IsNoAdsBought()->Value);
}

TEST_F(StoreDatabaseTest, TheWalletComesBackExactlyWithItsCountdownAndTotals) {
    EconomyTest::Wallet& wallet = TheWallet();
    // Cash and gold start at 0, fuel and tickets at 10, so 77 - 7 leaves 70 gold, 10 - 4 leaves 6
    // fuel and 10 - 1 leaves 9 tickets.
    wallet.Add(LocalCurrencyType::CASH, 1234.5);
    wallet.Add(LocalCurrencyType::GOLD, 77);
    wallet.Spend(LocalCurrencyType::GOLD, 7);
    wallet.Spend(LocalCurrencyType::FUEL, 4);
    wallet.Spend(LocalCurrencyType::TICKET, 1);
    wallet.FuelUnbiasedTimerObject = UnbiasedTimerObject::CreateTimerObject("FUELTIMER", 600.0f);
    Frame();
    auto& globals = Zentavo::Common::GlobalVariablesHolder_SO::Instance();
    const std::string written = globals.SaveDataString();

    Restart();
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 1234.5);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 70);
    EXPECT_EQ(Balance(LocalCurrencyType::FUEL), 6);
    EXPECT_EQ(Balance(LocalCurrencyType::TICKET), 9);
    ASSERT_NE(TheWallet().FuelUnbiasedTimerObject, nullptr);
    // The full 600 seconds must remain, so this holds only if the world's clock stands still
    // across the restart.
    EXPECT_FLOAT_EQ(TheWallet().FuelUnbiasedTimerObject->RemainingTimeFloat(), 600.0f);
    EXPECT_DOUBLE_EQ(TheWallet().TotalSpendingGold, 7);
    EXPECT_EQ(Zentavo::Common::GlobalVariablesHolder_SO::Instance().SaveDataString(), written);
}

} // namespace
