#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>

namespace engine {

// A 4x4 transform acting on column vectors (M * v), stored column by column. Used for local-to-world
// poses and camera projections; TRS(t, r, s) scales first, then rotates, then translates.
struct Matrix4x4 {
    // Element (row, column) lives at m[row + column * 4].
    std::array<float, 16> m{};

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    // Projection to clip space with depth in [-1, 1]; fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    constexpr float operator()(int row, int column) const { return m[row + column * 4]; }
    constexpr float& operator()(int row, int column) { return m[row + column * 4]; }

    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, Vector4 v);
    void SetRow(int row, Vector4 v);
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Full projective transform of a point, divided by w (w of zero leaves the point undivided).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform of a point: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    float determinant() const;
    // The zero matrix when this one cannot be inverted.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    // Rotation part of a TRS matrix (scale removed); identity when an axis has collapsed.
    Quaternion rotation() const;
    // Length of each axis column: the scale of a TRS matrix without shear.
    Vector3 lossyScale() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    bool operator==(const Matrix4x4& o) const = default;
};

} // namespace engine
