/*
 * Fixes the behaviour of Vector3, and of Vector2 where the two share a rule, at the points where
 * callers can be surprised: handedness, zero-length input, clamping and rounding. Expected values
 * are small enough to work out by hand. Comparisons go through Near where rounding is expected and
 * are exact where the result must be precisely zero. The smoothing test differs from the others in
 * that it steps a state through many frames.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include "Near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using engine::Vector2;
using engine::Vector3;

// Right, up and forward form a cycle in which the product of two neighbours gives the next.
// Swapping the operands flips the sign, as the last check shows.
TEST(Vector3Test, CrossProductIsLeftHanded) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back()));
}

TEST(Vector3Test, NormalizedIsZeroBelowThreshold) {
    EXPECT_EQ(Vector3(0, 0, 0).normalized().sqrMagnitude(), 0.0f);
    // The cut-off lies between lengths 9e-6 and 2e-5. The squared length is compared exactly,
    // because == on vectors accepts small differences and could hide a tiny leftover.
    EXPECT_EQ(Vector3(9e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_TRUE(Near(Vector3(2e-5f, 0, 0).normalized(), Vector3::right()));
    EXPECT_TRUE(Near(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f)));
    EXPECT_EQ(Vector2(0, 0).normalized().sqrMagnitude(), 0.0f);
}

// Dividing by a zero length would give NaN, so an angle with a zero vector is defined as 0.
TEST(Vector3Test, AnglesOfZeroVectorsAreZero) {
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::forward(), Vector3::zero()), 0.0f);
    EXPECT_EQ(Vector3::SignedAngle(Vector3::zero(), Vector3::right(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector3Test, SignedAngleFollowsPositiveRotationAboutAxis) {
    struct Case {
        Vector3 from, to, axis;
        float expected;
    };
    // The sign is that of the turn about the given axis, so reversing the axis turns 90 into -90.
    // For opposite vectors the cross product is zero and offers no sign, and the result must be
    // +180. The vector (1, 0, 1) shows that the inputs need not be unit length.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::forward(), Vector3::left(), Vector3::up(), -90.0f},
        {Vector3::forward(), Vector3::right(), Vector3::down(), -90.0f},
        {Vector3::forward(), Vector3(1, 0, 1), Vector3::up(), 45.0f},
        {Vector3::forward(), Vector3::down(), Vector3::right(), 90.0f},
        {Vector3::forward(), Vector3::back(), Vector3::up(), 180.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f)
            << c.from << " -> " << c.to;
    // Same sense in 2D: counter-clockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
}

TEST(Vector3Test, AngleStaysFiniteForNearlyParallelVectors) {
    const Vector3 a(0.57735026f, 0.57735026f, 0.57735026f);
    // The vectors are parallel, but rounding can push the computed cosine just above 1, where acos
    // returns NaN.
    const float angle = Vector3::Angle(a, a * 3.0f);
    EXPECT_TRUE(std::isfinite(angle));
    // The margin is wide because acos is steep near 1: a cosine one float step below 1 already
    // gives about 0.02 degrees.
    EXPECT_NEAR(angle, 0.0f, 0.05f);
}

TEST(Vector3Test, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(10, 0, -10);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 1.5f), b));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.0f), a));
    // Without clamping, 1.5 goes half the distance past b, so 10 becomes 15.
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 0, -15)));
}

TEST(Vector3Test, ProjectionAndReflection) {
    const Vector3 v(3, 4, 5);
    // The axis need not be unit length: the dot product 8 over the squared length 4 gives 2, and 2
    // * (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0)));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5)));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0)));
}

TEST(Vector3Test, MoveTowardsAndClampMagnitude) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0)));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), Vector3(2, 0, 0), 3), Vector3(2, 0, 0)));
    // Start and target coincide here, so a step computed by dividing by the distance would be 0 /
    // 0.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::one(), Vector3::one(), 3), Vector3::one()));
    // The length is 50, so a limit of 5 scales the vector by 0.1. The shorter vector below must
    // come back unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5), Vector3(0, 3, 4)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5), Vector3(0, 3, 0)));
}

TEST(Vector3Test, EqualityToleratesRoundingOnly) {
    // Floats near 3 are about 2.4e-7 apart, so 3.000001f really differs from 3 and the check
    // passes through the tolerance of ==.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
}

TEST(Vector3Test, IndexingCoversComponentsAndRejectsOthers) {
    Vector3 v(1, 2, 3);
    // The index operator must return a reference, since the sum of 10 depends on this write
    // reaching the vector.
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
    EXPECT_THROW(v[3], std::out_of_range);
}

TEST(Vector3Test, SmoothDampReachesTargetWithoutOvershoot) {
    Vector3 position(0, 0, 0);
    Vector3 velocity;
    const Vector3 target(10, 0, 5);
    // The 600 steps of 1/60 second make up 10 seconds, far longer than the smoothing time of 0.3.
    // The assertions inside the loop stop at the first frame that passes the target, which a check
    // of the final position alone would miss.
    for (int frame = 0; frame < 600; ++frame) {
        position =
            Vector3::SmoothDamp(position, target, velocity, 0.3f, engine::Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(position.x, target.x + 1e-5f);
        ASSERT_LE(position.z, target.z + 1e-5f);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

TEST(Vector3Test, SlerpKeepsArcAndLength) {
    // Direction and length are blended separately: halfway between lengths 1 and 3 is 2, along the
    // 45 degree diagonal.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
                     Vector3(1, 0, 1).normalized() * 2.0f));
    // Opposite vectors have no unique arc between them, so the test asks just for unit length and
    // a right angle to the start, not for a particular side.
    const Vector3 halfway = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(halfway.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::forward()), 0.0f, 1e-4f);
}
