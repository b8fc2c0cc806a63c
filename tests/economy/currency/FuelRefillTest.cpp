/*
 * Checks how the fuel refill turns elapsed time into fuel, both while the game runs and while it
 * is closed. The wallet holds the balance and the countdown, and the controller adds a unit each
 * time 900 seconds are over, up to a tank of 10. The controller is started after the game and
 * stopped before it, because it works on the balance that the save brings back.
 */
#include "economy/EconomyTestWorld.h"

#include "game/economy/currency/FuelCurrencyController.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <string>

namespace {

using EconomyTest::LocalCurrencyType;
using engine::TimeSpan;
using Zentavo::Common::FuelCurrencyController;

// The fuel refill on the persistent start-up objects, started and stopped with the game.
class FuelRefillTest : public EconomyTest::World {
protected:
    void SetUp() override {
        World::SetUp();
        StartRefill();
    }
    void TearDown() override {
        StopRefill();
        World::TearDown();
    }

    void StartRefill() {
        refill = engine::GameObject::Create("Fuel")->AddComponent<FuelCurrencyController>();
        refill->InitAwake();
        refill->OnEnableInit();
    }
    // Clearing the pointer makes a second call do nothing, so a test may stop the refill itself
    // and still leave TearDown to run.
    void StopRefill() {
        if (refill != nullptr) {
            refill->OnDisableInit();
            refill = nullptr;
        }
    }
    void RestartGame() {
        StopRefill();
        Restart();
        StartRefill();
    }

    // Real time passes with the game running, a frame a second.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so the frame that completes an interval already
            // sees the new time and pays the unit.
            clock.Advance(TimeSpan::FromSeconds(1));
            Frame(1.0f);
        }
    }

    double Fuel() const { return Balance(LocalCurrencyType::FUEL); }
    const auto& Countdown() const { return TheWallet().FuelUnbiasedTimerObject; }

    FuelCurrencyController* refill = nullptr;
};

TEST_F(FuelRefillTest, SpendingFromAFullTankStartsOneCountdownThatSpendingMoreKeeps) {
    EXPECT_EQ(Countdown(), nullptr);
    TheWallet().Spend(LocalCurrencyType::FUEL, 1);
    ASSERT_NE(Countdown(), nullptr);
    EXPECT_EQ(Countdown()->ID(), "FUELTIMER");
    EXPECT_FLOAT_EQ(Countdown()->RemainingTimeFloat(), 900.0f);
    const auto started = Countdown();

    Play(100);
    TheWallet().Spend(LocalCurrencyType::FUEL, 1);
    // The same object as before, not a new timer: 900 - 100 leaves 800 seconds.
    EXPECT_EQ(Countdown(), started);
    EXPECT_FLOAT_EQ(Countdown()->RemainingTimeFloat(), 800.0f);
}

TEST_F(FuelRefillTest, OneUnitPerIntervalUntilTheTankIsFull) {
    TheWallet().Spend(LocalCurrencyType::FUEL, 3);
    // One second short of the interval leaves the fuel at 10 - 3 = 7; the next second pays the
    // first unit.
    Play(899);
    EXPECT_EQ(Fuel(), 7);
    Play(1);
    EXPECT_EQ(Fuel(), 8);
    Play(900);
    EXPECT_EQ(Fuel(), 9);
    Play(900);
    EXPECT_EQ(Fuel(), 10);
    EXPECT_EQ(Countdown(), nullptr) << "a full tank needs no countdown";
    Play(2000);
    EXPECT_EQ(Fuel(), 10);
}

TEST_F(FuelRefillTest, TheTimeTheGameWasClosedRefillsAcrossARestart) {
    TheWallet().Spend(LocalCurrencyType::FUEL, 6);
    Play(800);
    EXPECT_EQ(Fuel(), 4);

    StopRefill();
    Stop();
    // Closed for 2000 s with 100 s of the countdown left: it ended 1900 s ago, which is the unit of
    // the countdown itself and two more whole intervals.
    clock.Advance(TimeSpan::FromSeconds(2000));
    Start();
    EXPECT_EQ(Fuel(), 4) << "the saved balance comes back before the refill runs";
    StartRefill();
    EXPECT_EQ(Fuel(), 7);
    ASSERT_NE(Countdown(), nullptr);
    // Of the 1900 seconds, two intervals use 1800. The 100 left over are not credited, or the
    // countdown would show 800.
    EXPECT_FLOAT_EQ(Countdown()->RemainingTimeFloat(), 900.0f) << "the next unit is a whole interval away";

    Play(900);
    EXPECT_EQ(Fuel(), 8);
    Frame();
    RestartGame();
    EXPECT_EQ(Fuel(), 8);
    Play(900);
    EXPECT_EQ(Fuel(), 9);
}

TEST_F(FuelRefillTest, ALongAbsenceFillsTheTankAndNoMore) {
    TheWallet().Spend(LocalCurrencyType::FUEL, 8);
    // A frame before the stop, since changed balances are stored at the end of a frame.
    Frame();
    StopRefill();
    Stop();
    // Eight missing units need 8 x 900 s, which is two hours; 30 hours would be enough for 120.
    clock.Advance(TimeSpan::FromHours(30));
    Start();
    StartRefill();
    EXPECT_EQ(Fuel(), 10);
    EXPECT_EQ(Countdown(), nullptr);
    Frame();
    RestartGame();
    EXPECT_EQ(Fuel(), 10);
    EXPECT_EQ(Countdown(), nullptr);
}

} // namespace
