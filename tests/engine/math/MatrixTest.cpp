/*
 * Checks Matrix4x4 against results worked out by hand for transforms, inverses, products and a
 * perspective projection. Matrices come from the static factories, and outcomes that can pick up
 * rounding are compared within a tolerance. Points behave as column vectors, so in a product the
 * right-hand matrix acts first.
 */
#include "engine/math/Matrix4x4.h"

#include "Near.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    // The point (0, 0, 1) scales to (0, 0, 2), the 90 degree yaw turns it to (2, 0, 0), and the
    // translation brings it to (12, 0, 0). MultiplyVector skips the translation and stays at (2,
    // 0, 0).
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0)));
    EXPECT_TRUE(Near(m.GetPosition(), Vector3(10, 0, 0)));
    EXPECT_TRUE(Near(m.lossyScale(), Vector3(2, 2, 2)));
    EXPECT_TRUE(SameRotation(m.rotation(), Quaternion::Euler(0, 90, 0)));
}

TEST(Matrix4x4Test, InverseRoundTrips) {
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 0.5f)),
        Matrix4x4::TRS(Vector3(-50, 4, 900), Quaternion::Euler(-80, 170, 5), Vector3(3, 3, 3)),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
    };
    const Vector3 p(4, -5, 6);
    for (const Matrix4x4& m : matrices) {
        const Matrix4x4 product = m * m.inverse();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-4f);
        // The tolerance is wider here because near the offset of 900 neighbouring floats are
        // already about 6e-5 apart.
        EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
    }
    // A zero scale on y makes the determinant 0, so no inverse exists and the zero matrix is the
    // expected answer.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, ProductsComposeRightToLeft) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(0, 5, 0));
    const Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(Near((t * r).MultiplyPoint3x4(Vector3::right()), Vector3(0, 6, 0)));
    // Translating first gives (1, 5, 0), which the quarter turn about z carries to (-5, 1, 0).
    EXPECT_TRUE(Near((r * t).MultiplyPoint3x4(Vector3::right()), Vector3(-5, 1, 0)));
    EXPECT_NEAR(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f, 1e-4f);
    EXPECT_EQ(Matrix4x4::identity().GetRow(1), Vector4(0, 1, 0, 0));
    EXPECT_EQ(t.GetColumn(3), Vector4(0, 5, 0, 1));
    EXPECT_EQ(t.transpose().GetRow(3), Vector4(0, 5, 0, 1));
}

TEST(Matrix4x4Test, PerspectiveMapsClipPlanesToDepthRange) {
    // The camera looks down -z in view space.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -100)).z, 1.0f, 1e-4f);
    // With a 90 degree field of view the half-width at depth 1 is tan(45) = 1, so x = 1 lands on
    // the clip edge.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(1, 0, -1)).x, 1.0f, 1e-4f);
}
