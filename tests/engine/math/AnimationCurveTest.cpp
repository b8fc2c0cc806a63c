#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesKeysAndClampsEnds) {
    const AnimationCurve curve({Keyframe(0, 1), Keyframe(2, 5), Keyframe(4, 3)});
    struct Case {
        float time, expected;
    };
    const Case cases[] = {{-10, 1}, {0, 1}, {2, 5}, {4, 3}, {99, 3}, {1, 3}, {3, 4}};
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
}

TEST(AnimationCurveTest, TangentsShapeTheHermiteSegment) {
    // Slope 1 at both ends of [0,1] from 0 to 1 is the straight line.
    const AnimationCurve line({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)});
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-5f);
    // Flat tangents give smoothstep.
    const AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-5f);
    // Tangents are slopes per second, so over a two-second segment a leaving slope of 4 lifts the middle
    // by 4 * 2 / 8; reading them per unit of segment would give half that.
    const AnimationCurve steep({Keyframe(0, 0, 0, 4), Keyframe(2, 0, 0, 0)});
    EXPECT_NEAR(steep.Evaluate(1.0f), 1.0f, 1e-5f);
    const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(linear.Evaluate(1.5f), 12.5f, 1e-4f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsPreviousValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({Keyframe(0, 2, 0, inf), Keyframe(1, 8, 0, 0)});
    EXPECT_EQ(stepped.Evaluate(0.99f), 2.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 8.0f);
}

TEST(AnimationCurveTest, EmptySingleAndUnsortedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(5, 7)}).Evaluate(-1), 7.0f);
    const AnimationCurve unsorted({Keyframe(2, 20), Keyframe(0, 0), Keyframe(2, 99)});
    ASSERT_EQ(unsorted.length(), 2);
    EXPECT_EQ(unsorted[1].value, 20.0f);
    EXPECT_EQ(unsorted.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurveTest, EditingKeysKeepsTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 20), 2);
    EXPECT_EQ(curve.AddKey(1, 50), -1);
    // The middle key was added alone; it gets its neighbours' slope once they exist.
    curve.SmoothTangents(1, 0);
    EXPECT_NEAR(curve[1].outTangent, 10.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 2.0f);

    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 1.0f);
    curve.RemoveKey(0);
    curve.RemoveKey(9);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.Evaluate(0), 20.0f);
}
