/*
 * Pins down the edge cases of the float helpers: swapped or empty ranges, zero time steps, wrapped
 * angles and ties in rounding. The functions keep no state between calls, except that SmoothDamp()
 * works on a velocity owned by the caller. Exact comparison is used where the result must be
 * exact, and a tolerance where rounding may creep in.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Mathf;

TEST(MathfTest, ClampWithSwappedBoundsPrefersMinBelowAndMaxAbove) {
    struct Case {
        float value, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        // min > max: below min gives min, otherwise above max gives max, otherwise the value.
        {0, 10, 2, 10},
        {20, 10, 2, 2},
        {5, 10, 2, 10},
        {1, 10, 2, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << "]";
    EXPECT_EQ(Mathf::Clamp(0, 10, 2), 10);
    EXPECT_EQ(Mathf::Clamp(20, 10, 2), 2);
}

TEST(MathfTest, LerpClampsTAndInverseLerpHandlesEmptyRange) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
    // Unclamped, 2 + (4 - 2) * 2 gives 6, where Lerp() stops at 4.
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    // An empty range would mean 0 / 0, so the result is fixed at 0 instead of NaN.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float start, target, maxSpeed;
    };
    const Case cases[] = {{0, 10, Mathf::Infinity}, {10, -5, Mathf::Infinity}, {0, 100, 20}};
    for (const Case& c : cases) {
        float value = c.start;
        float velocity = 0;
        // Multiplying by the direction lets the same checks serve rising and falling cases.
        const float direction = Mathf::Sign(c.target - c.start);
        float previous = value;
        for (int frame = 0; frame < 1200; ++frame) {
            // The velocity is updated in place and must be carried from frame to frame. The 1200
            // frames make 20 seconds; the limited case needs at least 100 / 20 = 5 of them.
            value = Mathf::SmoothDamp(value, c.target, velocity, 0.25f, c.maxSpeed, 1.0f / 60.0f);
            ASSERT_LE((value - c.target) * direction, 1e-5f) << "overshot on frame " << frame;
            ASSERT_GE((value - previous) * direction, -1e-6f) << "moved backwards on frame " << frame;
            // Distance per frame times 60 is speed per second. With an infinite limit this check
            // cannot fail.
            ASSERT_LE(std::fabs(value - previous) * 60.0f, c.maxSpeed * 1.001f) << "exceeded maxSpeed";
            previous = value;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
}

TEST(MathfTest, SmoothDampIgnoresZeroDeltaAndStaysFiniteAtTarget) {
    float velocity = 3;
    // No time passes, so value and velocity must both stay as they are; dividing by the zero step
    // would spoil the velocity.
    EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.2f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.2f, Mathf::Infinity, 0.02f), 5.0f);
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_TRUE(std::isfinite(Mathf::SmoothDamp(0, 5, velocity, 0.0f, Mathf::Infinity, 0.02f)));
}

TEST(MathfTest, AngleHelpersTakeTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // Results lie above -180 and up to 180, so half a turn counts as positive: 540 wraps to 180,
    // and 720 to 45 is 45.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20},  {0, 180, 180},
                          {0, 540, 180},  {-90, 90, 180}, {720, 45, 45}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // The step of 50 exceeds the 20 degrees left, so the target itself is returned, as 10 and not
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(MathfTest, RepeatPingPongAndMoveTowards) {
    EXPECT_NEAR(Mathf::Repeat(7.5f, 3), 1.5f, 1e-5f);
    // Wraps into the range from below, where std::fmod would give -1.
    EXPECT_NEAR(Mathf::Repeat(-1, 3), 2.0f, 1e-5f);
    EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);
    // Up to 2 and then 1.5 back down gives 0.5.
    EXPECT_NEAR(Mathf::PingPong(3.5f, 2), 0.5f, 1e-5f);
    EXPECT_NEAR(Mathf::PingPong(1.5f, 2), 1.5f, 1e-5f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -2, 3), -2.0f);
}

TEST(MathfTest, RoundingSignAndApproximately) {
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The argument is just above 1, where std::acos gives NaN, so it has to be brought into range
    // first.
    EXPECT_TRUE(std::isfinite(Mathf::Acos(1.0000001f)));
}
