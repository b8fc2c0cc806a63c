/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Elements are stored column by column,
 * so m[12] to m[14] hold the translation, and the code that indexes m directly depends on that
 * layout. In a product the right-hand factor acts first. The determinant and the inverse share one
 * elimination routine, while rotation and scale are read back from the axis columns.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Guards the row and column accessors, since operator() does no check of its own: column 4 would
// start at m[16], past the 16 stored floats.
void CheckIndex(int index) {
    if (index < 0 || index > 3)
        throw std::out_of_range("Matrix4x4 index");
}

} // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r = identity();
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

// Expects a unit quaternion; another length would distort the axes. A quarter turn about y, (0,
// 0.707, 0, 0.707), gives (0, 2) = 1 and (2, 0) = -1, so forward turns to +x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r = identity();
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

// Equals Translate * Rotate * Scale without the two full products: scaling on the right just
// multiplies each rotation column by its own factor. The translation is written afterwards and
// stays unscaled.
Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = translation.x;
    r.m[13] = translation.y;
    r.m[14] = translation.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    // Starts from zeros, not identity, because (3, 3) must be 0 for w to become -z. The view
    // therefore looks down -z. With near 1 and far 3 the depth row is (-2, -3): z = -1 maps to -1,
    // and z = -3 gives 3 / 3 = 1.
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    r(3, 2) = -1.0f;
    return r;
}

// Maps each range linearly to [-1, 1] and leaves w at 1. For left 0 and right 10 the x scale is
// 0.2 and the offset -1, so x = 10 lands on 1. Depth is negated, as in Perspective.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Vector4 Matrix4x4::GetColumn(int column) const {
    CheckIndex(column);
    return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
    CheckIndex(row);
    return {m[row], m[row + 4], m[row + 8], m[row + 12]};
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
    CheckIndex(column);
    for (int row = 0; row < 4; ++row)
        (*this)(row, column) = v[row];
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    CheckIndex(row);
    for (int column = 0; column < 4; ++column)
        (*this)(row, column) = v[column];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    if (r.w == 0.0f)
        return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

namespace {

// Gauss-Jordan elimination with partial pivoting on a working copy in double precision. Returns the
// determinant; when `inverse` is given and the matrix is invertible it receives the inverse.
double Eliminate(const Matrix4x4& source, Matrix4x4* inverse) {
    // The left half is the matrix and the right half starts as identity; the row steps that reduce
    // the left to identity turn the right into the inverse.
    double a[4][8];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            a[row][column] = source(row, column);
            a[row][column + 4] = row == column ? 1.0 : 0.0;
        }
    double det = 1.0;
    for (int pivot = 0; pivot < 4; ++pivot) {
        // Taking the largest entry left in the column limits rounding error and gets past a zero
        // on the diagonal, which an invertible matrix may well have.
        int best = pivot;
        for (int row = pivot + 1; row < 4; ++row)
            if (std::fabs(a[row][pivot]) > std::fabs(a[best][pivot]))
                best = row;
        // The whole remaining column is zero, so the matrix is singular; `inverse` has not been
        // written at this point.
        if (a[best][pivot] == 0.0)
            return 0.0;
        if (best != pivot) {
            for (int column = 0; column < 8; ++column)
                std::swap(a[best][column], a[pivot][column]);
            // Swapping two rows flips the sign of the determinant, which otherwise is the product
            // of the pivots.
            det = -det;
        }
        const double p = a[pivot][pivot];
        det *= p;
        for (int column = 0; column < 8; ++column)
            a[pivot][column] /= p;
        for (int row = 0; row < 4; ++row) {
            if (row == pivot)
                continue;
            // Copied first, because the loop below overwrites a[row][pivot] with zero.
            const double factor = a[row][pivot];
            for (int column = 0; column < 8; ++column)
                a[row][column] -= factor * a[pivot][column];
        }
    }
    if (inverse != nullptr)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                (*inverse)(row, column) = static_cast<float>(a[row][column + 4]);
    return det;
}

} // namespace

float Matrix4x4::determinant() const {
    return static_cast<float>(Eliminate(*this, nullptr));
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    const double det = Eliminate(*this, &r);
    // Only an exact zero counts as singular, so a nearly singular matrix still gets an inverse
    // with very large entries. The second test discards results from infinite or NaN elements.
    if (det == 0.0 || !std::isfinite(det))
        return zero();
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r(column, row) = (*this)(row, column);
    return r;
}

// LookRotation normalises the two axes, which removes the scale. The x column is not read, so a
// negative x scale leaves no trace in the result.
Quaternion Matrix4x4::rotation() const {
    const Vector3 forward = MultiplyVector(Vector3::forward());
    const Vector3 up = MultiplyVector(Vector3::up());
    if (forward.normalized().sqrMagnitude() == 0.0f || up.normalized().sqrMagnitude() == 0.0f)
        return Quaternion::identity();
    return Quaternion::LookRotation(forward, up);
}

// Lengths carry no sign: a scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3(m[0], m[1], m[2]).magnitude(), Vector3(m[4], m[5], m[6]).magnitude(),
            Vector3(m[8], m[9], m[10]).magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a(row, k) * b(k, column);
            r(row, column) = sum;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

} // namespace engine
