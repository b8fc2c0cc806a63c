/*
 * Evaluates a tyre's grip curve as two cubic pieces joined at the extremum and a flat tail, then
 * scales it by stiffness.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <cmath>

namespace engine {

namespace {

// Cubic Hermite on [0, 1] from 0 to 1 with the given start slope and a flat end.
float HermiteFlatEnd(float t, float startSlope) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // A startSlope of 2 cancels the cubic terms and leaves 2t - t², 0.75 at t = 0.5; a startSlope
    // of 0 gives 0.5 there.
    return (t3 - 2.0f * t2 + t) * startSlope + (-2.0f * t3 + 3.0f * t2);
}

float PositiveStiffness(float stiffness) {
    return stiffness > 0.0f ? stiffness : 0.0f;
}

} // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    // Infinite slip lies on the flat tail; NaN gives no grip.
    if (!std::isfinite(s))
        return std::isinf(s) ? asymptoteValue * PositiveStiffness(stiffness) : 0.0f;

    float value;
    if (s >= asymptoteSlip && asymptoteSlip > extremumSlip) {
        value = asymptoteValue;
    } else if (s >= extremumSlip) {
        const float span = asymptoteSlip - extremumSlip;
        // With the asymptote at or before the extremum there is no second piece, and a zero span
        // must not reach the division.
        if (span <= 0.0f) {
            value = asymptoteValue;
        } else {
            const float t = (s - extremumSlip) / span;
            // With the default fields, slip 0.6 gives t = 0.5 and 1 - 0.5 * 0.5 = 0.75.
            value = extremumValue + (asymptoteValue - extremumValue) * HermiteFlatEnd(t, 0.0f);
        }
    } else {
        // extremumSlip > s >= 0 here, so the division is safe.
        value = extremumValue * HermiteFlatEnd(s / extremumSlip, 2.0f);
    }
    const float result = value * PositiveStiffness(stiffness);
    return result > 0.0f ? result : 0.0f;
}

float WheelFrictionCurve::Peak() const {
    const float highest = extremumValue > asymptoteValue ? extremumValue : asymptoteValue;
    const float result = highest * PositiveStiffness(stiffness);
    return result > 0.0f ? result : 0.0f;
}

} // namespace engine
