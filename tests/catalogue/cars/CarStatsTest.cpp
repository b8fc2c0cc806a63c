/*
 * Checks how upgrade stages, earned stars, fitted performance parts and class ratios turn into a
 * car's upgrade levels, stat values and vehicle points. Each test fetches a catalogue car through
 * the fixture's run, changes it through the references the getters hand out, and reads the results
 * back from the same holder. Many expectations are computed from the shared constants, so they
 * follow the weight and vehicle point tables when those are retuned. The bonuses of stars and
 * parts are written out as literals and have to be edited by hand.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarStatType;
using Zentavo::Common::CarUpgradeType;

namespace {

class CarStats : public ::testing::Test {
protected:
    CarDatabase_SO& Car(const std::string& id) { return run.Car(id); }
    CarUpgradeVariablesHolder& Holder(const std::string& id) {
        return Car(id).GetCarUpgradeVariablesHolder();
    }
    PerformancePart& Part(const std::string& id) { return *run.Parts().FindItemById(id); }
    const Zentavo::Common::CarConstantsHolder_SO& Constants() {
        return CarSystemConstantsHolder_SO::Instance()->CarConstantsHolder();
    }
    // Rows are upgrade types and columns are stats, picked by the enum's own value, so the order
    // of CarStatType has to match the column order. A stat level is the weighted sum of the
    // upgrade levels; with each level at 1 that is just the column total.
    float ColumnSum(CarStatType stat) {
        float sum = 0.0f;
        for (const auto& row : Constants().CarUpgradeAndStatWeights()) {
            sum += row.at(static_cast<std::size_t>(stat));
        }
        return sum;
    }

    // Declared before run because members are built in this order and run is handed the store; it
    // is also destroyed after run.
    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
};

TEST_F(CarStats, AFreshCarIsAtStageOneEverywhere) {
    CarUpgradeVariablesHolder& holder = Holder("car_rx7_custom_drift");
    for (const CarUpgradeType type : Zentavo::Common::EnumValues<CarUpgradeType>()) {
        EXPECT_FLOAT_EQ(holder.GetFinalUpgradeLevel(type), 1.0f);
    }
    EXPECT_FLOAT_EQ(holder.GetFinalTotalUpgradeLevel(), 6.0f);
    for (const CarStatType stat : Zentavo::Common::EnumValues<CarStatType>()) {
        EXPECT_FLOAT_EQ(holder.GetFinalStatLevelByType(stat), ColumnSum(stat));
        const auto range = holder.GetStatRange(stat);
        EXPECT_EQ(holder.GetStatRangeWithPerformanceParts(stat), range) << "no parts, no wider range";
    }
    EXPECT_FLOAT_EQ(holder.GetVehiclePoint(), Constants().CarVehiclePointLookUps()[1].initialValue);
}

TEST_F(CarStats, StarsLiftEveryUpgradeTypeByTheirTriangularNumber) {
    const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 1.0f}, {2, 3.0f}, {3, 6.0f}};
    // The cases share one car, so the bonus has to follow the current star count and not pile up:
    // two stars after one give 1 + 3 = 4, not 1 + 1 + 3 = 5. Each upgrade type gets the same
    // bonus, which is why it factors out of the weighted stat sum.
    for (const auto& [stars, bonus] : cases) {
        Car("car_supra_drag").SetStarsEarned(stars);
        CarUpgradeVariablesHolder& holder = Holder("car_supra_drag");
        EXPECT_FLOAT_EQ(holder.GetFinalUpgradeLevel(CarUpgradeType::NITRO), 1.0f + bonus)
            << stars << " stars";
        EXPECT_FLOAT_EQ(holder.GetStatLevelByType(CarStatType::Acceleration),
                        (1.0f + bonus) * ColumnSum(CarStatType::Acceleration));
    }
}

TEST_F(CarStats, PartsInOpenFullSlotsAddTheirBoost) {
    CarUpgradeVariablesHolder& holder = Holder("car_vaz_2105_drift");
    UpgradeVariable& turbo = holder.GetUpgradeVariableByType(CarUpgradeType::TURBO);
    turbo.SetStageLevel(2.0f);
    // Slot 0 opens at stage 2, slot 1 only at stage 4.
    turbo.GetPerformancePartsHolder().UsePartAtIndex(0, &Part("pp_e_turbo_lada"));
    EXPECT_FLOAT_EQ(holder.GetFinalUpgradeLevel(CarUpgradeType::TURBO), 3.0f)
        << "a maker's legendary part adds 1.0";
    turbo.GetPerformancePartsHolder().UsePartAtIndex(1, &Part("pp_e_engine_generic"));
    EXPECT_FLOAT_EQ(holder.GetFinalUpgradeLevel(CarUpgradeType::TURBO), 3.0f)
        << "a part in a locked slot adds nothing";
    turbo.SetStageLevel(4.0f);
    // Stage 4.0 + 1.0 + 0.2: the part already sitting in slot 1 starts to count once the stage
    // opens its slot, without being fitted again.
    EXPECT_FLOAT_EQ(holder.GetFinalUpgradeLevel(CarUpgradeType::TURBO), 5.2f)
        << "a common generic part adds 0.2";

    const auto range = holder.GetStatRange(CarStatType::TopSpeed);
    const auto wider = holder.GetStatRangeWithPerformanceParts(CarStatType::TopSpeed);
    EXPECT_FLOAT_EQ(wider.minValue, range.minValue);
    // Parts may move only the top of the range, by what they add to the stat value. The fixed
    // tolerance absorbs the rounding left by subtracting nearby floats.
    EXPECT_NEAR(wider.maxValue - range.maxValue,
                holder.GetFinalStatValueByType(CarStatType::TopSpeed) -
                    holder.GetStatValueByType(CarStatType::TopSpeed),
                1e-3f);
    EXPECT_GT(wider.maxValue, range.maxValue);
}

TEST_F(CarStats, ClassRatiosMoveVehiclePointsTowardTheNeighbouringClass) {
    const auto& points = Constants().CarVehiclePointLookUps();
    struct Case {
        std::string car;
        std::vector<float> ratios;
        float expected;
    };
    // The mean of the four ratios sets how far the points move: 0.5, 0.5, 0 and 0 average 0.25, a
    // quarter of the way from entry 2 to entry 3. A mean of -1 moves the same car all the way down
    // to entry 1. The last two cases pin the ends of the table, entries 0 and 4.
    const Case cases[] = {
        {"car_supra_drift", {-1.0f, -1.0f, -1.0f, -1.0f}, points[1].initialValue},
        {"car_supra_drift",
         {0.5f, 0.5f, 0.0f, 0.0f},
         points[2].initialValue + (points[3].initialValue - points[2].initialValue) / 4.0f},
        {"car_vaz_2105_drift", {-1.0f, -1.0f, -1.0f, -1.0f}, points[0].initialValue},
        {"car_gtr_drift", {1.0f, 1.0f, 1.0f, 1.0f}, points[4].initialValue},
    };
    for (const Case& c : cases) {
        Holder(c.car).statClassRatios = c.ratios;
        EXPECT_FLOAT_EQ(Holder(c.car).GetVehiclePoint(), c.expected) << c.car;
    }
}

TEST_F(CarStats, UpgradesAddVehiclePointsAndStatValues) {
    CarUpgradeVariablesHolder& holder = Holder("car_gtr_street");
    const float before = holder.GetVehiclePoint();
    const float speedBefore = holder.GetFinalStatValueByType(CarStatType::TopSpeed);
    holder.GetUpgradeVariableByType(CarUpgradeType::ENGINE).Upgrade();
    EXPECT_FLOAT_EQ(holder.GetVehiclePoint() - before,
                    Constants().CarVehiclePointLookUps()[4].eachUpgradeValue);
    EXPECT_GT(holder.GetFinalStatValueByType(CarStatType::TopSpeed), speedBefore);
    // The ratio counts from level 1, so a stat level of 1 gives 0.
    EXPECT_FLOAT_EQ(holder.GetFinalStatLevelRatioByType(CarStatType::TopSpeed),
                    (holder.GetFinalStatLevelByType(CarStatType::TopSpeed) - 1.0f) /
                        static_cast<float>(Constants().UpgradeRangeDivision()));
}

} // namespace
