/*
 * Pins down the conventions of Quaternion: which way positive angles turn, the order of Euler
 * axes, and what degenerate input yields. Most checks rotate a known direction and compare it
 * through Near, or compare two orientations through SameRotation, which ignores the sign of the
 * quaternion. Angles are in degrees throughout. The expected values assume that forward is +z,
 * right is +x and up is +y.
 */
#include "engine/math/Quaternion.h"

#include "Near.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector3;

TEST(QuaternionTest, PositiveAnglesTurnTheWayTheFrameExpects) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()}, // yaw right
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()}, // pitch nose down
        {{0, 0, 90}, Vector3::right(), Vector3::up()},     // roll
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
    };
    // The Euler triple is streamed into the message because the loop shares one line among all
    // cases, and a failure would otherwise not tell which one broke.
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "euler " << c.euler;
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 angles(30, 50, 70);
    // The rightmost factor acts first, so this product rolls about z, then pitches about x, then
    // yaws about y. Changing the order of the factors would describe a different rotation.
    const Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::up()) *
                                Quaternion::AngleAxis(angles.x, Vector3::right()) *
                                Quaternion::AngleAxis(angles.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), composed));
    // Pitch then yaw: the nose first drops, then swings right, so it ends low and to the right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down()));
    // Pitching by 45 turns forward into (0, -0.71, 0.71), and the yaw of 90 then swings its z part
    // onto x, giving (0.71, -0.71, 0).
    EXPECT_TRUE(Near(Quaternion::Euler(45, 90, 0) * Vector3::forward(), Vector3(1, -1, 0).normalized()));
}

// Different Euler triples can describe one orientation, so the loop compares the rebuilt rotations
// and not the angles. The angles themselves must lie in [0, 360): a full turn has to come back as
// 0, and -90 as 270.
TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},      {10, 20, 30}, {350, 270, 15},
                             {80, 190, 300}, {0, 359, 0},  {271, 45, 0}};
    for (const Vector3& angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        const Vector3 back = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << angles << " came back as " << back;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Well away from a vertical pitch the original angles are expected back, not just an
    // equivalent triple. The tolerance is wider than the default because these values are degrees
    // that have gone through trigonometric functions.
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).eulerAngles(), Vector3(10, 20, 30), 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0).eulerAngles(), Vector3(0, 270, 0), 1e-3f));
    // Straight down: yaw and roll share an axis, and the rotation must still survive the round trip.
    const Quaternion down = Quaternion::Euler(90, 30, 40);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(down.eulerAngles()), down));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}};
    for (const Vector3& dir : directions) {
        const Quaternion q = Quaternion::LookRotation(dir);
        EXPECT_TRUE(Near(q * Vector3::forward(), dir.normalized())) << dir;
        // A level right vector means no roll. The check on up below is needed as well, since an
        // upside-down view also has a level right vector.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f) << "rolled for " << dir;
        EXPECT_GT((q * Vector3::up()).y, 0.0f) << dir;
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
}

// Input that defines no direction or axis must give the identity and not NaN, which a plain
// division by a zero length would produce.
TEST(QuaternionTest, DegenerateInputsGiveValidRotations) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity()));
    // Looking straight along the up hint still faces that way.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    // Here the view direction is parallel to the vertical, so a cross product with it is zero and
    // cannot supply the right vector. The roll is left open, and just the facing is checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down()));
}

TEST(QuaternionTest, FromToRotationIncludingOppositeDirections) {
    // The second pair has unequal lengths, which must not matter, as just the directions are
    // compared. The third and fourth are opposite, where the cross product vanishes and an axis
    // has to be found another way. The last needs no turn at all.
    const Vector3 pairs[][2] = {{{0, 0, 1}, {1, 0, 0}},
                                {{1, 2, 3}, {-2, 0.5f, 1}},
                                {{0, 0, 1}, {0, 0, -1}},
                                {{1, 0, 0}, {-1, 0, 0}},
                                {{0, 1, 0}, {0, 1, 0}}};
    for (const auto& pair : pairs)
        EXPECT_TRUE(
            Near(Quaternion::FromToRotation(pair[0], pair[1]) * pair[0].normalized(), pair[1].normalized()))
            << pair[0] << " -> " << pair[1];
}

TEST(QuaternionTest, InverseSlerpAngleAndRotateTowards) {
    const Quaternion q = Quaternion::Euler(20, 130, -40);
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));

    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // This comparison is exact, so rounding in the dot product of q with itself must not show up
    // as a tiny angle.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    // Negating all four components leaves the rotation unchanged, so the angle has to be 0 and not
    // 360.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The factor is clamped to the range 0 to 1: 3 ends at b, and -1 in the next check stays at a.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
    // The last argument is a limit in degrees. A limit of 30 covers a third of the 90 degree gap,
    // while 200 exceeds it and must stop at b without overshooting.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 200), b));
}
