/*
 * Tests how a car's gears are filled from a table that holds one row of ratios per gear count.
 * Table parses JSON into such a table, Built runs the initialiser on a list of the wanted length,
 * and ExpectGears compares the result gear by gear. Two kinds of bad content are kept apart: a
 * gear count without a row throws, while a row or limit that cannot be used is logged and leaves
 * the gears as they were.
 */
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/vehicle/gears/GearInitialization.h"

#include "engine/log/LogCapture.h"
#include "engine/reflect/Reflect.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using Gear = KARVO_CarControllerV3::Gear;
using Zentavo::Common::GearAndRatiosHolder;
using Zentavo::KARVOTranslator::GearInitialization;

// A gear table with the rows of json, read the way content is.
GearAndRatiosHolder Table(const char* json) {
    GearAndRatiosHolder table;
    table.name = "TestGears";
    engine::reflect::ReadContext context;
    engine::reflect::ReadJson(table, engine::reflect::Json::parse(json), context);
    return table;
}

std::vector<Gear> Built(const GearAndRatiosHolder& table, std::size_t count, float maxSpeed, float shiftUp,
                        float maxRpm) {
    // The length of this list selects the row, so count must match a key in the table.
    std::vector<Gear> gears(count);
    GearInitialization::InitializeGear(gears, table, maxSpeed, shiftUp, maxRpm);
    return gears;
}

struct Expected {
    float ratio;
    int speed;
    int target;
};

void ExpectGears(const std::vector<Gear>& gears, const std::vector<Expected>& expected) {
    ASSERT_EQ(gears.size(), expected.size());
    for (std::size_t i = 0; i < gears.size(); ++i) {
        EXPECT_EQ(gears[i].maxRatio, expected[i].ratio) << "gear " << i + 1;
        EXPECT_EQ(gears[i].maxSpeed, expected[i].speed) << "gear " << i + 1;
        EXPECT_EQ(gears[i].targetSpeedForNextGear, expected[i].target) << "gear " << i + 1;
    }
}

} // namespace

TEST(GearInitializationTest, SpeedsTruncateDownwardFromTheTopGear) {
    const GearAndRatiosHolder table = Table(R"({"gearAndRatios": {"4": [3, 2, 1.5, 1, 0.8], "1": [2.5]}})");
    // Each speed comes from the already truncated speed above it: 200, 200 / 1.5 = 133, 133 * 1.5
    // / 2 = 99, 99 * 2 / 3 = 66. Targets are the speed times 6000 / 8000, truncated, so 133 gives
    // 99. The fifth ratio in the row is ignored.
    ExpectGears(Built(table, 4, 200, 6000, 8000), {{3, 66, 49}, {2, 99, 74}, {1.5f, 133, 99}, {1, 200, 150}});
    ExpectGears(Built(table, 1, 187.9f, 6000, 8000), {{2.5f, 187, 140}});
}

TEST(GearInitializationTest, AGearCountWithoutARowIsAContentError) {
    const GearAndRatiosHolder table = Table(R"({"gearAndRatios": {"4": [3, 2, 1.5, 1]}})");
    std::vector<Gear> gears(5);
    EXPECT_THROW(GearInitialization::InitializeGear(gears, table, 200, 6000, 8000), std::out_of_range);
    std::vector<Gear> none;
    // An empty list looks for a row for 0 gears, which this table lacks.
    EXPECT_THROW(GearInitialization::InitializeGear(none, table, 200, 6000, 8000), std::out_of_range);
}

TEST(GearInitializationTest, UnusableDataKeepsTheGearsTheCarHad) {
    struct Case {
        const char* json;
        float maxSpeed;
        float maxRpm;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // In turn: a zero ratio, a row that is too short, a zero rpm limit, an infinite speed, a NaN
    // speed, and 3e9, which is beyond a 32-bit int.
    const std::vector<Case> cases = {
        {R"({"gearAndRatios": {"3": [3, 0, 1]}})", 200, 8000},
        {R"({"gearAndRatios": {"3": [3, 2]}})", 200, 8000},
        {R"({"gearAndRatios": {"3": [3, 2, 1]}})", 200, 0},
        {R"({"gearAndRatios": {"3": [3, 2, 1]}})", infinity, 8000},
        {R"({"gearAndRatios": {"3": [3, 2, 1]}})", std::numeric_limits<float>::quiet_NaN(), 8000},
        {R"({"gearAndRatios": {"3": [1e-30, 2, 1]}})", 3e9f, 8000},
    };
    for (const Case& c : cases) {
        std::vector<Gear> gears(3);
        // The middle gear is left at its defaults, so a write to any of the three gears before the
        // data is rejected would show up.
        gears[0].SetGear(4, 40, 30);
        gears[2].SetGear(1, 150, 120);
        engine::LogCapture log;
        GearInitialization::InitializeGear(gears, Table(c.json), c.maxSpeed, 6000, c.maxRpm);
        ExpectGears(gears, {{4, 40, 30}, {0, 0, 0}, {1, 150, 120}});
        EXPECT_TRUE(log.Contains("keeps its gears")) << c.json;
    }
}

TEST(GearInitializationTest, AnEmptyGearListStaysEmpty) {
    std::vector<Gear> gears;
    // Here the row for 0 exists, so the lookup succeeds and nothing is thrown.
    GearInitialization::InitializeGear(gears, Table(R"({"gearAndRatios": {"0": []}})"), 200, 6000, 8000);
    EXPECT_TRUE(gears.empty());
}
