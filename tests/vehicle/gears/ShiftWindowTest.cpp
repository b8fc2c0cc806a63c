/*
 * Checks how a target rpm and a percentage are turned into nested perfect, good and bad shift
 * bands with their penalties. Each parameter row sets the two inputs, runs Init and compares all
 * the bounds; two separate tests call SetRPMRange directly for the penalty rule and for a refused
 * quality.
 */
#include "game/vehicle/gears/GearAndRpmDetailed.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Zentavo::Common::ShiftQuality;
using Zentavo::KARVOTranslator::GearAndRpmDetailed;
using Zentavo::KARVOTranslator::RPMRange;

struct Window {
    float rpm;
    // Taken to each side of rpm: 5 percent of 6000 is 300, so perfect spans 5700 to 6300. Good
    // then reaches 500 further, 5200 to 6800, and bad 250 beyond that, 4950 to 7050.
    float percent;
    float perfect[2];
    float good[2];
    float bad[2];
};

class ShiftWindowTest : public ::testing::TestWithParam<Window> {};

TEST_P(ShiftWindowTest, BandsNestAroundTheTargetSpeed) {
    const Window& w = GetParam();
    GearAndRpmDetailed gear;
    gear.rpm = w.rpm;
    gear.rpmRangeForPerfect = w.percent;
    gear.Init();

    // The bounds come from float percentages and get a small tolerance; the penalties are compared
    // exactly.
    EXPECT_NEAR(gear.rpmRangePerfect.Lower(), w.perfect[0], 0.01f);
    EXPECT_NEAR(gear.rpmRangePerfect.Upper(), w.perfect[1], 0.01f);
    EXPECT_NEAR(gear.rpmRangeGood.Lower(), w.good[0], 0.01f);
    EXPECT_NEAR(gear.rpmRangeGood.Upper(), w.good[1], 0.01f);
    EXPECT_NEAR(gear.rpmRangeBad.Lower(), w.bad[0], 0.01f);
    EXPECT_NEAR(gear.rpmRangeBad.Upper(), w.bad[1], 0.01f);
    EXPECT_EQ(gear.rpmRangePerfect.PenaltyPercentage(), 0.0f);
    EXPECT_EQ(gear.rpmRangeGood.PenaltyPercentage(), 20.0f);
    EXPECT_EQ(gear.rpmRangeBad.PenaltyPercentage(), 40.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ShiftWindowTest,
    ::testing::Values(Window{6000, 5, {5700, 6300}, {5200, 6800}, {4950, 7050}},
                      Window{6000, 2, {5880, 6120}, {5500, 6500}, {5250, 6750}},
                      // A perfect band under 500 wide gets a good band of 1000 centred on it.
                      Window{7000, 3.5f, {6755, 7245}, {6500, 7500}, {6250, 7750}},
                      // Exactly 500 wide is not narrow: the good band reaches 500 past each end.
                      Window{5000, 5, {4750, 5250}, {4250, 5750}, {4000, 6000}},
                      // No perfect band at all still leaves a good and a bad one.
                      Window{6000, 0, {6000, 6000}, {5500, 6500}, {5250, 6750}}));

TEST(RPMRangeTest, PerfectBandNeverCarriesAPenalty) {
    RPMRange range;
    // A penalty of 75 is passed in on purpose, and the perfect band must still report 0.
    range.SetRPMRange(ShiftQuality::PERFECT, 6000, 6000, 5, 75);
    EXPECT_EQ(range.PenaltyPercentage(), 0.0f);
}

TEST(RPMRangeTest, UnknownQualityIsRefused) {
    RPMRange range;
    EXPECT_THROW(range.SetRPMRange(static_cast<ShiftQuality>(3), 6000, 6000, 5, 0), std::out_of_range);
}

} // namespace
