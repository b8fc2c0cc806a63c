/*
 * Checks how a 2DVector composite turns four part values into a vector in each mode. The path text
 * is parsed into an InputComposite, which is then evaluated on two fixed inputs, so no device or
 * input system is needed.
 */
#include "engine/input/InputComposite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using engine::InputComposite;
using engine::Vector2;

namespace {

// Parts in the composite's order: up, down, left, right.
const std::vector<float> kHalfUpHalfRight = {0.6f, 0.0f, 0.0f, 0.6f};
// Lies below the press point, so the modes that treat parts as buttons read it as zero.
const std::vector<float> kLightUp = {0.3f, 0.0f, 0.0f, 0.0f};
constexpr float kPressPoint = 0.5f;

} // namespace

// With the press point at 0.5, a part of 0.6 counts as a full 1 in modes 0 and 1. Mode 0, also the
// default, scales (1, 1) to length 1; mode 1 leaves it. Mode 2 passes the raw 0.6 and 0.3 through.
TEST(InputCompositeTest, TwoDVectorModesReadAsTheActionFileFormatNumbersThem) {
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* path;
        Vector2 halfUpHalfRight;
        Vector2 lightUp;
    };
    for (const Case& c : {
             Case{"2DVector", {diagonal, diagonal}, {0.0f, 0.0f}},
             Case{"2DVector(mode=0)", {diagonal, diagonal}, {0.0f, 0.0f}},
             Case{"2DVector(mode=1)", {1.0f, 1.0f}, {0.0f, 0.0f}},
             Case{"2DVector(mode=2)", {0.6f, 0.6f}, {0.0f, 0.3f}},
             Case{"Dpad(mode=2)", {0.6f, 0.6f}, {0.0f, 0.3f}},
         }) {
        const InputComposite composite = InputComposite::Parse(c.path);
        const Vector2 pushed = composite.Evaluate(kHalfUpHalfRight, kPressPoint).As<Vector2>(c.path);
        EXPECT_NEAR(pushed.x, c.halfUpHalfRight.x, 1e-6f) << c.path;
        EXPECT_NEAR(pushed.y, c.halfUpHalfRight.y, 1e-6f) << c.path;
        const Vector2 light = composite.Evaluate(kLightUp, kPressPoint).As<Vector2>(c.path);
        EXPECT_NEAR(light.x, c.lightUp.x, 1e-6f) << c.path;
        EXPECT_NEAR(light.y, c.lightUp.y, 1e-6f) << c.path;
    }
    // A mode must be one of the whole numbers 0 to 2; others are refused while parsing.
    for (const char* bad : {"2DVector(mode=3)", "2DVector(mode=-1)", "2DVector(mode=0.5)"}) {
        EXPECT_THROW((void)InputComposite::Parse(bad), std::invalid_argument) << bad;
    }
}
