/*
 * Pins down the wallet's own rules: limits on balances, the change event, the running totals, and
 * saving. The fixture listens to the change event and notes each type and difference, and it also
 * reads the cash total from inside the event, which makes the order of the steps in Add visible.
 * Changes stay in memory until the end of the frame, so reading them back takes a frame and then a
 * restart.
 */
#include "economy/EconomyTestWorld.h"

#include "engine/log/LogCapture.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using EconomyTest::LocalCurrencyType;
using Zentavo::Common::EventManager;

class WalletTest : public EconomyTest::World {
protected:
    void SetUp() override {
        World::SetUp();
        EventManager::OnCurrencyChange.Subscribe(this, [this](LocalCurrencyType type, double difference) {
            changes.emplace_back(type, difference);
            cashEarnedWhenTold = TheWallet().TotalEarningCash;
        });
    }

    std::vector<std::pair<LocalCurrencyType, double>> changes;
    // Starts at -1, a value no earning produces, so a callback that did not run cannot pass for
    // one that saw 0.
    double cashEarnedWhenTold = -1.0;
};

TEST_F(WalletTest, NewGameWallet) {
    TheWallet().TotalEarningCash = 40;
    TheWallet().Add(LocalCurrencyType::CASH, 500);
    // Balances go back to those of a new game, but the lifetime total stays: 40 + 500 = 540.
    TheWallet().SetToDefaultValues();
    EXPECT_EQ(Balance(LocalCurrencyType::FUEL), 10);
    EXPECT_EQ(Balance(LocalCurrencyType::TICKET), 10);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 0);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 0);
    EXPECT_EQ(TheWallet().FuelUnbiasedTimerObject, nullptr);
    EXPECT_DOUBLE_EQ(TheWallet().TotalEarningCash, 540);
}

TEST_F(WalletTest, AddTellsTheGameBeforeCountingTheEarning) {
    TheWallet().Add(LocalCurrencyType::CASH, 120);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(LocalCurrencyType::CASH, 120.0));
    // Inside the event the total was still 0; the 120 were added after the listeners had run. Code
    // that listens and needs the new total would read the old one.
    EXPECT_DOUBLE_EQ(cashEarnedWhenTold, 0);
    EXPECT_DOUBLE_EQ(TheWallet().TotalEarningCash, 120);
}

TEST_F(WalletTest, FuelIsWholeUnitsUnderItsCeiling) {
    struct Case {
        double start;
        double added;
        double after;
    };
    // 9 + 3 stops at the ceiling of 10. 4.5 drops to 4 even when nothing is added, and 2 + 1.7 =
    // 3.7 becomes 3, so parts of a unit are cut off, not rounded.
    const Case cases[] = {{9, 3, 10}, {4.5, 0, 4}, {2, 1.7, 3}, {10, 1, 10}};
    for (const auto& [start, added, after] : cases) {
        // Written straight into the variable, past the wallet, so that a broken start value such
        // as 4.5 can exist and no event is fired for it.
        TheWallet().GetCurrencyVariable(LocalCurrencyType::FUEL)->Value = start;
        changes.clear();
        TheWallet().Add(LocalCurrencyType::FUEL, added);
        EXPECT_EQ(Balance(LocalCurrencyType::FUEL), after) << start << " + " << added;
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].second, added) << "the event reports what was asked for";
    }
}

TEST_F(WalletTest, BalancesNeverGoBelowZero) {
    engine::LogCapture log;
    TheWallet().Set(LocalCurrencyType::GOLD, 30);
    changes.clear();

    // One more than the balance is refused outright: no partial payment, no event, no spending
    // counted.
    EXPECT_FALSE(TheWallet().Spend(LocalCurrencyType::GOLD, 31));
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 30);
    EXPECT_TRUE(changes.empty());
    EXPECT_DOUBLE_EQ(TheWallet().TotalSpendingGold, 0);

    // Only 30 can be taken away, and the event says -30, not -50. This differs from fuel above its
    // ceiling, where the event gives the amount asked for.
    TheWallet().Add(LocalCurrencyType::GOLD, -50);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second, -30) << "the event reports the change that happened";

    TheWallet().Set(LocalCurrencyType::CASH, -5);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 0);
}

TEST_F(WalletTest, EnoughToSpendAnswersAndSpendsOnRequest) {
    TheWallet().Set(LocalCurrencyType::CASH, 200);
    // The last argument asks for the spending as well; it has no effect when the balance is too
    // small.
    EXPECT_FALSE(TheWallet().IsCurrencyEnoughToSpend(LocalCurrencyType::CASH, 201, true));
    EXPECT_TRUE(TheWallet().IsCurrencyEnoughToSpend(LocalCurrencyType::CASH, 200, false));
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 200);
    EXPECT_TRUE(TheWallet().IsCurrencyEnoughToSpend(LocalCurrencyType::CASH, 200, true));
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 0);
    EXPECT_DOUBLE_EQ(TheWallet().TotalSpendingCash, 200);
}

TEST_F(WalletTest, CashSoundRejectsWhatIsNoCurrency) {
    EXPECT_NO_THROW(TheWallet().PlayCashSound(LocalCurrencyType::CASH, true));
    // The cast makes a value outside the currencies, which must throw rather than be ignored.
    EXPECT_THROW(TheWallet().PlayCashSound(static_cast<LocalCurrencyType>(7), true), std::out_of_range);
}

TEST_F(WalletTest, ChangesAreSavedOnceAtTheEndOfTheFrameAndReadBack) {
    TheWallet().Add(LocalCurrencyType::CASH, 300);
    TheWallet().Add(LocalCurrencyType::GOLD, 12.5);
    TheWallet().Spend(LocalCurrencyType::CASH, 100);
    EXPECT_EQ(Stored("GlobalVariables"), "") << "nothing is written before the end of the frame";
    Frame();
    const std::string saved = Stored("GlobalVariables");
    // Cash is 300 - 100 = 200. Gold keeps its half, unlike fuel, and the last two entries are the
    // untouched starting balances of 10.
    EXPECT_NE(saved.find(R"("cm":{"dct":{"0":{"v":200.0},"1":{"v":12.5},"2":{"v":10.0},"3":{"v":10.0}})"),
              std::string::npos)
        << saved;

    Restart();
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 200);
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 12.5);
    // Earning and spending are totalled separately, so the 100 spent do not reduce the 300 earned.
    EXPECT_DOUBLE_EQ(TheWallet().TotalEarningCash, 300);
    EXPECT_DOUBLE_EQ(TheWallet().TotalSpendingCash, 100);
    EXPECT_DOUBLE_EQ(TheWallet().TotalEarningGold, 12.5);
}

} // namespace
