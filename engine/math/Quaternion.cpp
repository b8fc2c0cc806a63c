/*
 * Builds, blends, measures and takes apart rotations held as quaternions, with degrees at the
 * interface and radians inside. LookRotation turns directions into three perpendicular axes and
 * hands them to FromBasis, while Euler multiplies single-axis turns that eulerAngles later undoes.
 * Because q and -q are the same rotation, blending flips one input when needed and Angle ignores
 * the sign of the dot product. Inputs too short to normalise give the identity.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Between unit directions this cosine means about 0.08 degrees. Between quaternions the dot is the
// cosine of half the turn, so it means about 0.16 degrees.
constexpr float kDotThreshold = 1.0f - 1e-6f;

Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Columns of the rotation matrix are the rotated axes; the trace picks the best-conditioned branch.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // s is four times the component being solved for, and the other three are divided by it,
        // so it must not be near zero. A half turn about x has diagonal (1, -1, -1): this branch
        // gets s = 4 and x = 1, where the first one would have s = 0.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

float WrapDegrees(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    // Repeat can return 360 itself when a tiny negative angle rounds up; this keeps the result
    // below 360.
    if (wrapped >= 360.0f)
        wrapped -= 360.0f;
    return wrapped;
}

} // namespace

namespace {

// A turn about one of the unit axes (0 = x, 1 = y, 2 = z); no turn is exactly the identity.
Quaternion AboutAxis(float degrees, int axis) {
    if (degrees == 0.0f)
        return Quaternion::identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    Quaternion q{0.0f, 0.0f, 0.0f, std::cos(half)};
    (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = std::sin(half);
    return q;
}

} // namespace

// Turns about z, then x, then y. Angles of zero are common (a wheel's steer or spin alone), so
// their factors are left out rather than multiplied in.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    Quaternion q = AboutAxis(yDegrees, 1);
    if (xDegrees != 0.0f)
        q = yDegrees != 0.0f ? q * AboutAxis(xDegrees, 0) : AboutAxis(xDegrees, 0);
    if (zDegrees != 0.0f)
        q = xDegrees != 0.0f || yDegrees != 0.0f ? q * AboutAxis(zDegrees, 2) : AboutAxis(zDegrees, 2);
    return q;
}

// The axis may have any usable length, as it is normalised here; a zero axis gives no turn
// whatever the angle.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f)
        return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f)
        return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // `upwards` is zero or parallel to the view direction, so no right axis exists. The shortest
    // turn from +z is used instead, and `upwards` no longer controls the roll.
    if (r.sqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // Rebuilt from the other two axes, so `upwards` need not be perpendicular to `forward`.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f)
        return identity();
    const float d = Vector3::Dot(from, to);
    if (d >= kDotThreshold)
        return identity();
    // For opposite directions the cross product and 1 + d both vanish, so the formula below has
    // nothing to normalise. Any perpendicular axis serves for the half turn; up replaces right
    // when `from` lies along x.
    if (d <= -kDotThreshold) {
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up(), from);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(from, to);
    // Normalising (sin, 1 + cos) yields the half-angle sine and cosine without trigonometry. From
    // x to y this is (0, 0, 1, 1), which becomes (0, 0, 0.707, 0.707): 90 degrees about z.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float norm = Dot(q, q);
    if (norm == 0.0f)
        return identity();
    // Dividing by the squared length makes this a true inverse for non-unit quaternions as well.
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-20f)
        return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosTheta = Dot(a, b);
    // A negative dot means the blend would go the long way round; negating b keeps its rotation
    // and takes the short way.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Here sin(theta) is close to zero and the divisions below would lose precision; over so small
    // an angle a straight blend is practically the same.
    if (cosTheta > kDotThreshold)
        return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f)
        b = {-b.x, -b.y, -b.z, -b.w};
    // Normalising brings the straight-line blend back to unit length, but the turn speed varies
    // with t, unlike in SlerpUnclamped.
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below, and lands exactly on the target once Angle treats the two as
    // equal.
    if (angle == 0.0f)
        return to;
    // With 40 degrees to go and a limit of 10, t is 0.25. The cap of 1 prevents overshoot; a
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Expects unit inputs. The absolute value keeps the answer within 180 degrees, and the cap
    // stops rounding past 1 from making acos return NaN.
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return d > kDotThreshold ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    // Rotation matrix entries needed to undo yaw * pitch * roll.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // m12 is minus the sine of the pitch: -0.5 gives 30 degrees. A pitch of -30 leaves this method
    // as 330 after wrapping.
    const float pitch = Mathf::Asin(-m12);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::fabs(m12) < 0.999999f) {
        // Both arguments of each atan2 share a factor cos(pitch), which cancels out but fades to
        // zero near 90 degrees, hence the test above.
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so put it all in yaw.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    // A negative w gives more than 180 degrees, for example 240 for w = -0.5; the turn is not
    // reduced to the shorter way.
    degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // s is the sine of half the angle. Near zero the turn is about 0 or 360 degrees and has no
    // clear axis, so a fixed unit axis is returned instead of dividing.
    if (s < 1e-6f) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

} // namespace engine
