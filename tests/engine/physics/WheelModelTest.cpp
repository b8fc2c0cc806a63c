/*
 * Checks the two pieces of wheel arithmetic that need no scene: the friction curve, which turns
 * slip into grip, and the solver, which divides a car's mass among its wheels. Curve values are
 * compared at hand-picked slips. Solver results are summed by BalanceOf, which reports the total
 * and the moments about the origin, where the centre of mass lies. Degenerate input has to give
 * finite values that are not negative.
 */
#include "engine/physics/SprungMassSolver.h"
#include "engine/physics/WheelFrictionCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::SprungMassSolver;
using engine::Vector2;
using engine::WheelFrictionCurve;

TEST(WheelFrictionCurve, PassesThroughItsKeyPointsAndStaysFlatBeyond) {
    const WheelFrictionCurve curve{0.3f, 1.0f, 0.8f, 0.6f, 1.5f};
    struct Case {
        float slip;
        float expected;
    };
    // Values are scaled by the stiffness of 1.5, and the sign of the slip does not matter. Halfway
    // up the rise, t = 0.5 and 2t - t * t = 0.75, more than the 0.5 of a straight line.
    const Case cases[] = {
        {0.0f, 0.0f},
        {0.3f, 1.5f},
        {-0.3f, 1.5f},
        {0.8f, 0.9f},
        {5.0f, 0.9f},
        {-5.0f, 0.9f},
        {0.15f, 1.5f * 0.75f},
        // Halfway between extremum and asymptote the flat-ended piece is at its mean.
        {0.55f, 1.5f * 0.8f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.slip), c.expected, 1e-5f) << "slip " << c.slip;
}

TEST(WheelFrictionCurve, GripsFromTheSmallestSlipAndNeverPushesBack) {
    const WheelFrictionCurve curve{0.3f, 1.0f, 0.8f, 0.6f, 1.0f};
    // The rise starts with twice the mean slope, so a tiny slip already gives grip.
    EXPECT_NEAR(curve.Evaluate(0.003f) / 0.003f, 2.0f / 0.3f, 0.1f);
    // A negative stiffness would turn friction into a push, so the result must be exactly zero,
    // for NaN slip as well.
    const WheelFrictionCurve negative{0.3f, 1.0f, 0.8f, 0.6f, -2.0f};
    // With both slips at zero the two curved sections have no width, and a plain division by that
    // width would give NaN or infinity.
    const WheelFrictionCurve degenerate{0.0f, 1.0f, 0.0f, 0.5f, 1.0f};
    for (const float slip : {0.0f, 0.1f, 1.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(negative.Evaluate(slip), 0.0f);
        const float value = degenerate.Evaluate(slip);
        EXPECT_TRUE(std::isfinite(value) && value >= 0.0f) << slip;
    }
    EXPECT_FLOAT_EQ(curve.Peak(), 1.0f);
    // The asymptote may lie above the extremum; the peak is the larger value times stiffness, 0.9
    // * 2 = 1.8.
    EXPECT_FLOAT_EQ((WheelFrictionCurve{0.2f, 0.5f, 0.6f, 0.9f, 2.0f}.Peak()), 1.8f);
}

namespace {

struct Balance {
    float total = 0.0f;
    float momentX = 0.0f;
    float momentY = 0.0f;
};

// Needs a position for each share, because the loop runs over the shares and indexes both vectors.
Balance BalanceOf(const std::vector<Vector2>& positions, const std::vector<float>& shares) {
    Balance b;
    for (size_t i = 0; i < shares.size(); ++i) {
        b.total += shares[i];
        b.momentX += shares[i] * positions[i].x;
        b.momentY += shares[i] * positions[i].y;
    }
    return b;
}

} // namespace

TEST(SprungMassSolver, SharesAddUpAndBalanceAboutTheCentreOfMass) {
    const std::vector<std::vector<Vector2>> layouts{
        {{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}},
        // Centre of mass toward the front: the front wheels carry more.
        {{-0.8f, 0.8f}, {0.8f, 0.8f}, {-0.8f, -1.8f}, {0.8f, -1.8f}},
        // A six-wheeler with a lopsided load.
        {{-0.9f, 2.0f}, {0.7f, 2.0f}, {-0.9f, -1.0f}, {0.7f, -1.0f}, {-0.9f, -2.2f}, {0.7f, -2.2f}},
    };
    for (const auto& positions : layouts) {
        const std::vector<float> shares = SprungMassSolver::Solve(positions, 1200.0f);
        // Must stay an ASSERT: with more shares than positions, BalanceOf would read past the end.
        ASSERT_EQ(shares.size(), positions.size());
        const Balance b = BalanceOf(positions, shares);
        EXPECT_NEAR(b.total, 1200.0f, 0.01f);
        EXPECT_NEAR(b.momentX, 0.0f, 0.05f);
        EXPECT_NEAR(b.momentY, 0.0f, 0.05f);
        for (float share : shares)
            EXPECT_GT(share, 0.0f);
    }
    const std::vector<float> forward = SprungMassSolver::Solve(
        std::vector<Vector2>{{-0.8f, 0.8f}, {0.8f, 0.8f}, {-0.8f, -1.8f}, {0.8f, -1.8f}}, 1000.0f);
    EXPECT_NEAR(forward[0], forward[1], 1e-3f);
    // The front axle carries 1.8 / (0.8 + 1.8) = 69.2 percent of 1000, or 692.3, and half of that,
    // 346.2, falls on each wheel.
    EXPECT_NEAR(forward[0], 1000.0f * 1.8f / 2.6f / 2.0f, 0.05f);
}

TEST(SprungMassSolver, DegenerateLayoutsStillCarryTheWholeMass) {
    struct Case {
        std::vector<Vector2> positions;
        float mass;
    };
    // Moments are not checked here, since some layouts cannot balance. For the last one, balance
    // would need shares of 180, -60 and -60, and a wheel cannot pull on the ground.
    const std::vector<Case> cases{
        {{{0.0f, 0.5f}}, 100.0f},
        {{{0.0f, 1.0f}, {0.0f, -1.0f}}, 100.0f},             // a motorbike: two wheels in a line
        {{{0.3f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.0f}}, 90.0f}, // all in one place
        {{{1.0f, 1.0f}, {2.0f, 1.0f}, {1.0f, 2.0f}}, 60.0f}, // centre of mass outside the wheels
    };
    for (const Case& c : cases) {
        const std::vector<float> shares = SprungMassSolver::Solve(c.positions, c.mass);
        float total = 0.0f;
        for (float share : shares) {
            EXPECT_TRUE(std::isfinite(share) && share >= 0.0f);
            total += share;
        }
        EXPECT_NEAR(total, c.mass, 1e-3f);
    }
    const std::vector<float> line =
        SprungMassSolver::Solve(std::vector<Vector2>{{0.0f, 1.0f}, {0.0f, -3.0f}}, 100.0f);
    // The lever arms are 1 and 3, so the shares are 3 to 1.
    EXPECT_NEAR(line[0], 75.0f, 1e-3f);
    EXPECT_NEAR(line[1], 25.0f, 1e-3f);
    EXPECT_TRUE(SprungMassSolver::Solve(std::vector<Vector2>{{0.0f, 1.0f}}, 0.0f) ==
                std::vector<float>{0.0f});
}
