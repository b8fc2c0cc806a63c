/*
 * Checks the edge rules and arithmetic of Rect, Bounds and Color. The two box types differ at
 * their borders: Rect leaves out its maximum edges, whereas Bounds counts its faces as inside.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include "Near.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    const Rect rect(0, 0, 10, 5);
    EXPECT_TRUE(rect.Contains(Vector2(0, 0)));
    EXPECT_TRUE(rect.Contains(Vector2(9.99f, 4.99f)));
    EXPECT_FALSE(rect.Contains(Vector2(10, 2)));
    EXPECT_FALSE(rect.Contains(Vector2(-0.01f, 2)));
    // A negative size runs back from the corner, so this rectangle covers 0 to 10 by 0 to 5 and
    // still contains the point.
    EXPECT_TRUE(Rect(10, 5, -10, -5).Contains(Vector2(5, 2)));
    EXPECT_TRUE(rect.Overlaps(Rect(9, 4, 5, 5)));
    // The two rectangles share just the edge x = 10, which does not count as overlap.
    EXPECT_FALSE(rect.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_EQ(rect.center(), Vector2(5, 2.5f));
}

TEST(BoundsTest, EncapsulateContainsAndClosestPoint) {
    Bounds bounds(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(bounds.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(bounds.Contains(Vector3(1.01f, 0, 0)));
    bounds.Encapsulate(Vector3(5, 0, 0));
    // The box reached from -1 to 1 on each axis; taking in x = 5 stretches that axis to -1 to 5,
    // which moves the centre to 2.
    EXPECT_TRUE(Near(bounds.min(), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(bounds.max(), Vector3(5, 1, 1)));
    EXPECT_TRUE(Near(bounds.center, Vector3(2, 0, 0)));
    EXPECT_TRUE(Near(bounds.ClosestPoint(Vector3(9, 0, 3)), Vector3(5, 0, 1)));
    // The closest point is (5, 0, 1), so the squared distance is 4 * 4 + 2 * 2 = 20.
    EXPECT_NEAR(bounds.SqrDistance(Vector3(9, 0, 3)), 20.0f, 1e-4f);
    // This box starts at x = 5, exactly where the other ends, and touching faces count as
    // intersecting.
    EXPECT_TRUE(bounds.Intersects(Bounds(Vector3(6, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(bounds.Intersects(Bounds(Vector3(7, 0, 0), Vector3(1, 1, 1))));
    // Expand adds its amount to the full size, not to each side: 6, 2, 2 becomes 8, 4, 4.
    bounds.Expand(2);
    EXPECT_TRUE(Near(bounds.size(), Vector3(8, 4, 4)));
}

TEST(ColorTest, LerpClampsAndHsvRoundTrips) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color::white().WithAlpha(0.25f).a, 0.25f);
    const Color colours[] = {Color::red(), Color::green(), Color::blue(), Color(0.2f, 0.6f, 0.4f),
                             Color::gray()};
    // Gray has no saturation, so its hue carries no information, yet it must still convert back.
    // HSV holds no alpha, so colours added here need the alpha that HSVToRGB fills in.
    for (const Color& c : colours) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c.r << " " << c.g << " " << c.b;
    }
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Color::blue(), h, s, v);
    // Hue runs from 0 to 1 and not in degrees: blue lies at 240 / 360.
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-5f);
}
