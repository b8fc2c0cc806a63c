/*
 * Runs the constants assets through the real resource loader and checks the calculations built on
 * them. ConstantsTest loads tables from the fixtures folder, so its expected numbers come from
 * those files and change with them, while ShippedConstants loads the default folder and checks
 * that the assets there load without logged errors. In both, asset types are registered first,
 * then a ScopedResources selects the folder, and loading comes last.
 */
#include "engine/assets/Resources.h"
#include "engine/log/LogCapture.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/constants/UpgradeUIElementsConstantsHolder_SO.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using namespace Zentavo::Common;

// Built from the path the compiler records in __FILE__, so the fixtures folder must stay beside
// this source file.
std::string FixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

class ConstantsTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture object is constructed, so the types are registered by
    // the time the member below loads its asset.
    static void SetUpTestSuite() {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
    }

    // Must be declared before cars: members are initialised in declaration order, and the load
    // needs this folder to be active.
    engine::ScopedResources resources{FixtureFolder(), true};
    CarConstantsHolder_SO& cars = *engine::Resources::Load<CarConstantsHolder_SO>("CarConstantsHolder_SO");
};

TEST_F(ConstantsTest, StatRangeMovesTowardTheNeighbouringClass) {
    struct Case {
        CarStatType stat;
        CarClass carClass;
        float ratio;
        float min;
        float max;
    };
    // Entry k spans [10k, 10k + 100]; below the lowest class [-10, 90]; above the highest [50, 150].
    const Case cases[] = {
        {CarStatType::TopSpeed, CarClass::C, 0.5f, 25.0f, 125.0f},
        {CarStatType::TopSpeed, CarClass::C, -0.25f, 17.5f, 117.5f},
        {CarStatType::TopSpeed, CarClass::A, 0.5f, 45.0f, 145.0f},
        {CarStatType::TopSpeed, CarClass::A, -0.5f, 35.0f, 135.0f},
        {CarStatType::TopSpeed, CarClass::A, 0.0f, 40.0f, 140.0f},
        {CarStatType::TopSpeed, CarClass::E, -1.0f, -10.0f, 90.0f},
        {CarStatType::TopSpeed, CarClass::E, 0.0f, 0.0f, 100.0f},
        {CarStatType::TopSpeed, CarClass::E, 3.0f, 10.0f, 110.0f},
        {CarStatType::Handling, CarClass::C, 0.5f, 25.0f * 1.5f, 125.0f * 1.5f},
        {CarStatType::Handling, CarClass::C, -0.5f, 15.0f * 0.5f, 115.0f * 0.5f},
    };
    // Class C is entry 2, spanning 20 to 120. Ratio 0.5 goes halfway to entry 3 and gives 25 to
    // 125; ratio -0.25 goes a quarter of the way to entry 1 and gives 17.5 to 117.5. For E, ratio
    // 3 yields entry 1 exactly, so the ratio is limited to 1. The Handling rows scale the
    // interpolated range as well, by 1.5 at ratio 0.5 and by 0.5 at ratio -0.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.carClass) + " " + EnumToString(c.stat) + " " + std::to_string(c.ratio));
        const CarStatRange range = cars.GetCarStatRange(RaceType::STREET, c.stat, c.carClass, c.ratio);
        EXPECT_FLOAT_EQ(range.minValue, c.min);
        EXPECT_FLOAT_EQ(range.maxValue, c.max);
    }
}

TEST_F(ConstantsTest, StatValueSpansTheRangeOverTheUpgradeStepsWithoutClamping) {
    // Class D at ratio 0 spans 10 to 110, and ten steps cover it: upgrade 5 gives 10 + 5 / 10 *
    // 100 = 60. Upgrade 20 runs on to 210, so callers must limit the upgrade themselves if they
    // need to stay in range.
    const auto value = [&](float upgrade) {
        return cars.GetStatValue(upgrade, RaceType::DRIFT, CarStatType::Nitro, CarClass::D, 0.0f);
    };
    EXPECT_FLOAT_EQ(value(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(value(5.0f), 60.0f);
    EXPECT_FLOAT_EQ(value(10.0f), 110.0f);
    EXPECT_FLOAT_EQ(value(20.0f), 210.0f);
    EXPECT_EQ(cars.TotalUserUpgradeCount(), 7);
}

TEST_F(ConstantsTest, MinMaxOfAStatOverAllClasses) {
    EXPECT_EQ(cars.GetMinMaxRangeForStat(RaceType::DRAG, CarStatType::TopSpeed),
              std::make_pair(1.0f, 150.0f));
    EXPECT_EQ(cars.GetMinMaxRangeForStat(RaceType::DRAG, CarStatType::Handling),
              std::make_pair(-2.0f, 12.0f));
}

TEST_F(ConstantsTest, TablesTooSmallAreReportedAndNeverReadPastTheirEnd) {
    // Has to exist before the load, because the table problems are logged while the asset is
    // loading.
    engine::LogCapture log;
    auto* shortTables = engine::Resources::Load<CarConstantsHolder_SO>("ShortCarConstants");
    ASSERT_NE(shortTables, nullptr);
    // A faulty asset is reported but still returned, so the errors surface again as exceptions
    // when a lookup needs the absent data.
    EXPECT_TRUE(log.Contains("upgradeRangeDivision must be positive", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("class entries", engine::LogLevel::Error));

    EXPECT_THROW(shortTables->GetCarStatRange(RaceType::DRIFT, CarStatType::TopSpeed, CarClass::A, 0.0f),
                 std::out_of_range);
    EXPECT_THROW(shortTables->GetCarStatRange(RaceType::DRAG, CarStatType::TopSpeed, CarClass::C, 0.0f),
                 std::out_of_range);
    // EXPECT_THROW also accepts derived types, so std::out_of_range would pass here too.
    EXPECT_THROW(shortTables->GetStatValue(1.0f, RaceType::DRIFT, CarStatType::TopSpeed, CarClass::C, 0.0f),
                 std::logic_error);
    // The full table is used here, so it is the undefined stat that causes the failure.
    EXPECT_THROW(cars.GetCarStatRange(RaceType::DRIFT, static_cast<CarStatType>(9), CarClass::C, 0.0f),
                 std::out_of_range);
}

TEST_F(ConstantsTest, CardThresholdsFollowTheStarsEarned) {
    const auto& unlock = *engine::Resources::Load<UnlockSystemConstants>("UnlockSystemConstants");
    struct Case {
        bool locked;
        int stars;
        int nextTotal;
        int currentTotal;
        int required;
    };
    // Stands for "no further step" once three stars are reached, whether or not the card is
    // locked.
    constexpr int none = std::numeric_limits<int>::max();
    const Case cases[] = {{true, 0, 10, 0, 10},   {false, 0, 25, 10, 15},       {false, 1, 45, 25, 20},
                          {false, 2, 70, 45, 25}, {false, 3, none, none, none}, {true, 3, none, none, none}};
    // The totals for class B are 10, 25, 45 and 70. While locked the count starts at 0; unlocked
    // with one star it goes from 25 to 45, so 20 cards are required. At three stars the required
    // count is the maximum itself, not the difference of two maxima, which would be 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + (c.locked ? " locked" : ""));
        EXPECT_EQ(unlock.GetTotalRequiredCardCountForNextStep(CarClass::B, c.locked, c.stars), c.nextTotal);
        EXPECT_EQ(unlock.GetTotalRequiredCardCountForCurrentStep(CarClass::B, c.locked, c.stars),
                  c.currentTotal);
        EXPECT_EQ(unlock.GetRequiredCardCountForNextStep(CarClass::B, c.locked, c.stars), c.required);
    }
}

TEST_F(ConstantsTest, CurrencyPictureIsTheLargestThresholdReached) {
    const auto& ui = *engine::Resources::Load<UIElementsConstantsHolder_SO>("UIElementsConstantsHolder_SO");
    const auto sprite = [&](double amount) {
        // A null result means the amount lies below the smallest threshold, as with -1. Thresholds
        // are inclusive: 1000 is already "large", 999 still "medium".
        const std::string* found = ui.GetLocalCurrencySprite(LocalCurrencyType::GOLD, amount);
        return found == nullptr ? std::string("none") : *found;
    };
    EXPECT_EQ(sprite(999.0), "medium");
    EXPECT_EQ(sprite(1000.0), "large");
    EXPECT_EQ(sprite(0.0), "small");
    EXPECT_EQ(sprite(-1.0), "none");

    EXPECT_FLOAT_EQ(ui.GetDifficultyColor(Difficulty::LOCKED).r, 0.8f);
    EXPECT_THROW(ui.GetDifficultyColor(static_cast<Difficulty>(7)), std::out_of_range);
}

TEST(ShippedConstants, LoadWithoutAProblem) {
    // Registers the types itself, since a filtered run may never set up the ConstantsTest suite.
    Zentavo::SaveSystem::RegisterSaveAssetTypes();
    Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
    Zentavo::Analytics::RegisterServicesAssetTypes();
    Zentavo::StoreSystem::RegisterEconomyAssetTypes();
    engine::ScopedResources resources(engine::Resources::DefaultFolder(), true);
    engine::LogCapture log;
    for (const char* name :
         {"GlobalConstantsHolder_SO", "UIElementsConstantsHolder_SO", "UpgradeUIElementsConstantsHolder_SO",
          "CarConstantsHolder_SO", "UnlockSystemConstants"}) {
        EXPECT_NE(engine::Resources::Load(name), nullptr) << name;
    }
    // The streamed part is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(log.TextsAt(engine::LogLevel::Error).empty()) << log.TextsAt(engine::LogLevel::Error).front();
    EXPECT_EQ(GlobalConstantsHolder_SO::Instance().SceneNamesDict().at(SceneNames::Racing_Base).SceneName,
              "Racing_Base");
    EXPECT_TRUE(GlobalConstantsHolder_SO::IsMainMenuScene("Main_Menu"));
    EXPECT_FALSE(GlobalConstantsHolder_SO::IsRaceScene("Main_Menu"));
}

} // namespace
