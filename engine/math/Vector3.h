/*
 * Supplies 3D vector math by value, with cut-offs that turn degenerate input into a zero vector or
 * a zero angle. The geometric helpers build on Dot and Cross: Angle and SignedAngle measure, while
 * Project and ProjectOnPlane split a vector into the parts along and across a normal. The
 * interpolations come in pairs, where the clamped form limits t and passes on to the unclamped
 * one.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// A point, direction or scale in the world's left-handed frame: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // z is left to its member initializer, so it is 0.
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}
    // Drops z; being explicit, the conversion cannot lose it unnoticed.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    float operator[](int index) const {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index");
        }
    }
    // Returns a reference into the vector, so v[1] = 2 writes y; an index outside 0..2 throws.
    float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index");
        }
    }

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Compare it with a squared limit to avoid the root: within 5 means at most 25.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for vectors shorter than 1e-5, so a direction from two equal points never becomes NaN.
    Vector3 normalized() const {
        const float mag = magnitude();
        return mag > 1e-5f ? Vector3(x / mag, y / mag, z / mag) : zero();
    }
    // A vector too short to have a direction is overwritten with zero, so a caller that relies on
    // unit length has to allow for that.
    void Normalize() { *this = normalized(); }
    void Scale(Vector3 s) { *this = Scale(*this, s); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Divides each component directly, so a zero s gives infinities or NaN.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Equal when closer than 1e-5, so positions that went through a transform still compare equal.
    constexpr bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // A NaN in either operand makes operator== false, so this is true even for such a vector
    // compared with itself.
    constexpr bool operator!=(Vector3 o) const { return !(*this == o); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-handed: Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // At t = 1 rounding can leave the result slightly off b, since b is never returned directly.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // normal is taken to be of unit length: with (0, 2, 0) instead of (0, 1, 0), the direction
        // (1, -1, 0) would give (1, 7, 0) and not (1, 1, 0).
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sqr = v.sqrMagnitude();
        // With an infinite maxLength this test is never true and v comes back unchanged, which
        // lets SmoothDamp run without a speed limit.
        if (sqr > maxLength * maxLength)
            return v * (maxLength / std::sqrt(sqr));
        return v;
    }
    // Zero when onNormal is zero.
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        // Dividing by the squared length makes up for an onNormal that is not of unit length: (3,
        // 4, 0) on (2, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
        const float sqr = Dot(onNormal, onNormal);
        if (sqr < 1e-15f)
            return zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        // A zero planeNormal projects to zero, so v is returned unchanged.
        return v - Project(v, planeNormal);
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 diff = target - current;
        const float sqr = diff.sqrMagnitude();
        // Returning target itself on the last step ends the motion exactly there, without
        // overshoot or rounding. A negative delta is kept out of the comparison because its square
        // would pass for a positive reach.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + diff * (maxDistanceDelta / std::sqrt(sqr));
    }
    // Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f)
            return 0.0f;
        return Mathf::Acos(Dot(from, to) / denominator) * Mathf::Rad2Deg;
    }
    // Signed in the sense of a positive rotation about axis: SignedAngle(forward, right, up) == 90, the
    // same way a yaw of +90 turns forward into right.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // Only the side that axis points to matters, not its length; the size is the full angle
        // between the vectors, not the angle as seen along axis.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Spherical interpolation of direction and length; t is clamped.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // For two non-zero vectors, a t above 1 turns the direction past b and extrapolates the length
    // as well.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
};

} // namespace engine
