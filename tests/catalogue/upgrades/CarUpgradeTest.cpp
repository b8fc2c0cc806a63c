/*
 * Plays car upgrades from payment to finished stage. UpgradeCar is raised with a car and a part
 * type; if the cash suffices, the price is taken, a countdown starts and the cars are saved at
 * once. When the countdown has run out, the next frame or the next start-up raises the stage and
 * reports OnCarUpgraded. The fixture records both kinds of event and keeps clock and store outside
 * the run, so Quit followed by Start acts as a restart with the saved data. The remaining tests
 * cover upgrade states, stage prices, the suggested type and the prices of a newly unlocked car.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"
#include "game/economy/LocalCurrencyManager_SO.h"

#include <gtest/gtest.h>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarUpgradeType;
using Zentavo::Common::LocalCurrencyType;
using Wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO;

namespace {

constexpr const char* CarId = "car_vaz_2105_street";
constexpr const char* CarsKey = "AllCarsDatabase";

class CarUpgrades : public ::testing::Test {
protected:
    void Start() {
        run = std::make_unique<CatalogueTest::Run>(store, false);
        // The handlers must be in place before StartManagers, because countdowns that ran out
        // while the game was closed complete in there and their events would otherwise be missed.
        EventManager::OnCarUpgraded.Subscribe(
            this, [this](CarDatabase_SO*, CarUpgradeType type) { upgraded.push_back(type); });
        EventManager::OnCarUpgradeTimerStarted.Subscribe(
            this, [this](CarDatabase_SO*, CarUpgradeType type) { started.push_back(type); });
        run->StartManagers();
    }
    // Ends the run but leaves the store and the clock alone, which is what carries progress over
    // to the next Start. The event lists are emptied so that they show the new run's events alone.
    void Quit() {
        run.reset();
        upgraded.clear();
        started.clear();
    }

    // Looks the car up afresh on each call, since Quit destroys the run and a reference kept
    // across it would dangle. Start must have been called before.
    CarDatabase_SO& Car() { return run->Car(CarId); }
    UpgradeVariable& Variable(CarUpgradeType type) {
        return Car().GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
    }
    double Cash() { return Wallet::Instance().Balance(LocalCurrencyType::CASH); }
    void SetCash(double amount) { Wallet::Instance().Set(LocalCurrencyType::CASH, amount); }
    std::string Stored() { return engine::PlayerPrefs::GetString(CarsKey); }

    CatalogueTest::Clock clock;
    engine::MemoryKeyValueStore store;
    std::unique_ptr<CatalogueTest::Run> run;
    std::vector<CarUpgradeType> upgraded;
    std::vector<CarUpgradeType> started;
};

TEST_F(CarUpgrades, TooLittleCashChangesNothing) {
    Start();
    const double price = Variable(CarUpgradeType::ENGINE).UpgradePrice();
    // With a price of zero no balance could be too small, and the test would prove nothing.
    ASSERT_GT(price, 0.0);
    SetCash(price - 1.0);
    // Read after the cash is set, so that the comparison at the end covers the upgrade attempt
    // alone.
    const std::string before = Stored();

    EventManager::UpgradeCar(&Car(), CarUpgradeType::ENGINE);

    EXPECT_DOUBLE_EQ(Cash(), price - 1.0);
    EXPECT_EQ(Variable(CarUpgradeType::ENGINE).UpgradeTimer(), nullptr);
    EXPECT_FLOAT_EQ(Variable(CarUpgradeType::ENGINE).StageLevel(), 1.0f);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(upgraded.empty());
    EXPECT_EQ(Stored(), before) << "nothing is written";
}

TEST_F(CarUpgrades, EnoughCashPaysOnceStartsTheCountdownAndSavesAtOnce) {
    Start();
    const double price = Variable(CarUpgradeType::ENGINE).UpgradePrice();
    // Enough for one stage with 100 left over: at a price of 500 the balance goes from 600 to 100.
    // The second call comes while the countdown runs and must neither charge nor report again.
    SetCash(price + 100.0);

    EventManager::UpgradeCar(&Car(), CarUpgradeType::ENGINE);
    EventManager::UpgradeCar(&Car(), CarUpgradeType::ENGINE);

    EXPECT_DOUBLE_EQ(Cash(), 100.0) << "a stage in progress is not paid again";
    EXPECT_EQ(started, std::vector<CarUpgradeType>{CarUpgradeType::ENGINE});
    EXPECT_EQ(Variable(CarUpgradeType::ENGINE).GetCarUpgradeState(), CarUpgradeState::InProgress);
    EXPECT_FLOAT_EQ(Variable(CarUpgradeType::ENGINE).StageLevel(), 1.0f)
        << "the stage comes when the countdown ends";
    // No frame has run since the purchase, so the timer must have been stored by the call itself.
    // The quotes in the search keep it from matching the "ut_" at the start of a timer id.
    EXPECT_NE(Stored().find("\"ut\""), std::string::npos) << "written before the frame ends: " << Stored();

    // 29 seconds are too few and 31 are enough. Moving the clock does nothing by itself; the frame
    // after it notices that the time is up.
    clock.Advance(engine::TimeSpan::FromSeconds(29));
    run->Frame();
    EXPECT_TRUE(upgraded.empty());
    clock.Advance(engine::TimeSpan::FromSeconds(2));
    run->Frame();
    EXPECT_EQ(upgraded, std::vector<CarUpgradeType>{CarUpgradeType::ENGINE});
    EXPECT_FLOAT_EQ(Variable(CarUpgradeType::ENGINE).StageLevel(), 2.0f);
    EXPECT_EQ(Variable(CarUpgradeType::ENGINE).UpgradeTimer(), nullptr);
    EXPECT_EQ(Variable(CarUpgradeType::ENGINE).GetCarUpgradeState(), CarUpgradeState::Available);
    // The price already belongs to the next step, stage 2 of a tier 0 car.
    EXPECT_DOUBLE_EQ(Variable(CarUpgradeType::ENGINE).UpgradePrice(),
                     CarUpgradePriceCalculator::GetUpgradePrice(0, CarUpgradeType::ENGINE, 2));
    run->Frame();
    EXPECT_EQ(upgraded.size(), 1u) << "one stage per countdown";
}

TEST_F(CarUpgrades, ACountdownThatEndedWhileTheGameWasClosedCompletesAtStartUp) {
    Start();
    SetCash(100000.0);
    EventManager::UpgradeCar(&Car(), CarUpgradeType::ENGINE);
    EventManager::UpgradeCar(&Car(), CarUpgradeType::TURBO);
    // A timer id is "ut_", the car's id and the number of the part type, 0 for the engine and 2
    // for the turbo. The type keeps two countdowns on one car apart.
    EXPECT_EQ(Variable(CarUpgradeType::ENGINE).UpgradeTimer()->ID(), std::string("ut_") + CarId + "0");
    EXPECT_EQ(Variable(CarUpgradeType::TURBO).UpgradeTimer()->ID(), std::string("ut_") + CarId + "2");
    Quit();

    clock.Advance(engine::TimeSpan::FromSeconds(10));
    Start();
    EXPECT_TRUE(upgraded.empty()) << "still counting after a restart";
    EXPECT_EQ(Variable(CarUpgradeType::TURBO).GetCarUpgradeState(), CarUpgradeState::InProgress);
    Quit();

    // Long enough for both countdowns, so Start alone completes them without a frame, the engine
    // first.
    clock.Advance(engine::TimeSpan::FromMinutes(5));
    Start();
    EXPECT_EQ(upgraded, (std::vector<CarUpgradeType>{CarUpgradeType::ENGINE, CarUpgradeType::TURBO}))
        << "both complete during start-up";
    EXPECT_FLOAT_EQ(Variable(CarUpgradeType::TURBO).StageLevel(), 2.0f);
    Quit();

    // The finished stages were saved and their timers are gone, so another start finds nothing to
    // complete.
    Start();
    EXPECT_TRUE(upgraded.empty()) << "and only once";
    EXPECT_FLOAT_EQ(Variable(CarUpgradeType::ENGINE).StageLevel(), 2.0f);
}

TEST_F(CarUpgrades, TheStateFollowsLevelStarsAndTimer) {
    Start();
    struct Case {
        float level;
        int stars;
        CarUpgradeState state;
    };
    // Five stages before the first star, five more stars, ten levels in all.
    const Case cases[] = {{0, 0, CarUpgradeState::Available},      {4, 0, CarUpgradeState::Available},
                          {5, 0, CarUpgradeState::StarUpRequired}, {5, 1, CarUpgradeState::Available},
                          {6, 1, CarUpgradeState::StarUpRequired}, {9, 5, CarUpgradeState::Available},
                          {10, 5, CarUpgradeState::MaxOut}};
    UpgradeVariable& nitro = Variable(CarUpgradeType::NITRO);
    for (const Case& c : cases) {
        // The stored stage counts from 1 while the table counts finished levels from 0, so level 5
        // is stage 6.
        nitro.SetStageLevel(c.level + 1.0f);
        Car().SetStarsEarned(c.stars);
        EXPECT_EQ(nitro.GetCarUpgradeState(), c.state) << "level " << c.level << ", " << c.stars << " stars";
    }
    nitro.SetStageLevel(1.0f);
    // Back at stage 1 the upgrade would be available; a running timer takes precedence over that.
    nitro.SetUpgradeTimer("ut_test", 60.0f);
    EXPECT_EQ(nitro.GetCarUpgradeState(), CarUpgradeState::InProgress);
}

TEST_F(CarUpgrades, StagePricesFollowTheTierAndStageMultipliers) {
    Start();
    CashConstants_SO& cash = *CarSystemConstantsHolder_SO::Instance()->cashConstants;
    // Index 1 is the gearbox, the type priced throughout this test.
    cash.baseUpgradePrices[1] = 100.0f;
    cash.tierPriceMultiplier = 1.0f;
    cash.stageOddPriceMultiplier = 1.5f;
    cash.stageEvenPriceMultiplier = 2.0f;
    // Multipliers build up from stage to stage, 2 for an even stage and 1.5 for an odd one: 100,
    // times 2 is 200, times 1.5 is 300, times 2 is 600, times 1.5 is 900.
    const std::pair<int, float> stages[] = {{1, 100.0f}, {2, 200.0f}, {3, 300.0f}, {4, 600.0f}, {5, 900.0f}};
    for (const auto& [stage, price] : stages) {
        EXPECT_FLOAT_EQ(CarUpgradePriceCalculator::GetUpgradePrice(0, CarUpgradeType::GEARBOX, stage), price)
            << stage;
    }
    cash.tierPriceMultiplier = 2.0f;
    // The tier multiplier is applied once per tier: 100 times 2 times 2 is 400 for tier 2. Tier 0
    // leaves the base price as it is.
    EXPECT_FLOAT_EQ(CarUpgradePriceCalculator::GetUpgradePrice(2, CarUpgradeType::GEARBOX, 1), 400.0f);
    // Exact halves go to the even neighbour, so 250.5 drops to 250 while 251.5 rises to 252.
    const std::pair<float, float> halves[] = {{250.5f, 250.0f}, {251.5f, 252.0f}, {250.4f, 250.0f}};
    for (const auto& [base, price] : halves) {
        cash.baseUpgradePrices[1] = base;
        EXPECT_FLOAT_EQ(CarUpgradePriceCalculator::GetUpgradePrice(0, CarUpgradeType::GEARBOX, 1), price)
            << base;
    }
}

TEST_F(CarUpgrades, TheCheapestAvailableTypeIsSuggested) {
    Start();
    struct Case {
        std::vector<double> prices;
        std::vector<float> stages;
        CarUpgradeType expected;
    };
    // Prices and stages are indexed by type. Gearbox and nitro tie at 400: at equal stages the
    // earlier type wins, otherwise the one at the lower stage. In the third case the cheapest type
    // is at stage 6, which needs a star, so it is passed over. When no type is available the
    // answer falls back to the engine.
    const Case cases[] = {
        {{500, 400, 450, 400, 900, 900}, {1, 1, 1, 1, 1, 1}, CarUpgradeType::GEARBOX},
        {{500, 400, 450, 400, 900, 900}, {1, 3, 1, 2, 1, 1}, CarUpgradeType::NITRO},
        {{500, 400, 450, 400, 900, 300}, {1, 1, 1, 1, 1, 6}, CarUpgradeType::GEARBOX},
        {{500, 500, 500, 500, 500, 500}, {6, 6, 6, 6, 6, 6}, CarUpgradeType::ENGINE},
    };
    for (const Case& c : cases) {
        for (const CarUpgradeType type : Zentavo::Common::EnumValues<CarUpgradeType>()) {
            const auto t = static_cast<std::size_t>(type);
            Variable(type).SetStageLevel(c.stages[t]);
            Variable(type).SetUpgradePrice(c.prices[t]);
        }
        EXPECT_EQ(CarDatabaseHelper::GetLowestPriceCarUpgradeType(Car()), c.expected);
    }
}

TEST_F(CarUpgrades, AnUnlockedCarGetsItsStagePrices) {
    Start();
    CarDatabase_SO& locked = run->Car("car_gtr_street");
    // A locked car has no stage prices yet; unlocking it through the event fills them in. The
    // expected value is the price of stage 1 for tier 4.
    EXPECT_DOUBLE_EQ(
        locked.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(CarUpgradeType::TIRES).UpgradePrice(),
        0.0);
    EventManager::UnlockCar(&locked);
    EXPECT_DOUBLE_EQ(
        locked.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(CarUpgradeType::TIRES).UpgradePrice(),
        CarUpgradePriceCalculator::GetUpgradePrice(4, CarUpgradeType::TIRES, 1));
}

} // namespace
