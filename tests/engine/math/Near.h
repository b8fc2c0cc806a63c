/*
 * Gives the math tests tolerant comparisons that return an AssertionResult, so a failed
 * EXPECT_TRUE prints both values.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
// The operators sit in namespace engine so that argument-dependent lookup finds them from inside
// GoogleTest.
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
} // namespace engine

// Component-wise closeness with a tolerance loose enough for chained float rotations.
inline testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                     float tolerance = 1e-4f) {
    // A NaN component makes its comparison false, so it ends in the failure branch.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not near " << expected;
}

// Same orientation: q and -q count as equal.
inline testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit allows about half a degree.
    if (std::fabs(engine::Quaternion::Dot(actual, expected)) > 1.0f - 1e-5f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not the rotation " << expected;
}
