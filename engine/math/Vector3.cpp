/*
 * Implements a damped-spring step and spherical interpolation for 3D vectors. The spring step
 * reads and rewrites the caller's velocity, so the same variable has to be passed on successive
 * frames. Slerp clamps t and hands over to SlerpUnclamped, which interpolates length and direction
 * separately.
 */
#include "engine/math/Vector3.h"

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f))
        return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Capping the distance bounds the pull of the spring; the working target moves along with it,
    // and originalTarget is kept for the crossing test.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    // Needs the velocity from before the update on the next line, and feeds both that update and
    // the output.
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never step past the target: if this step crossed it, land on it and stop.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A near-zero input has no direction to turn, so the blend is a straight line.
    if (lengthA < 1e-5f || lengthB < 1e-5f)
        return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float cosTheta = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float theta = std::acos(cosTheta);
    if (theta < 1e-5f)
        return LerpUnclamped(dirA, dirB, t).normalized() * length;
    Vector3 axis = Cross(dirA, dirB);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular will do as the turning axis.
        axis = Cross(dirA, Vector3::up());
        if (axis.sqrMagnitude() < 1e-12f)
            axis = Cross(dirA, Vector3::right());
    }
    axis.Normalize();
    // Rodrigues' rotation of dirA about axis by t * theta (axis is perpendicular to dirA).
    const float angle = theta * t;
    const Vector3 rotated = dirA * std::cos(angle) + Cross(axis, dirA) * std::sin(angle);
    // For (2, 0, 0) and (0, 0, 4) at t = 0.5 the direction turns 45 degrees and the length is 3,
    // giving about (2.12, 0, 2.12).
    return rotated * length;
}

} // namespace engine
