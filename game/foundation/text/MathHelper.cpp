/*
 * Stateless arithmetic for rescaling, decibels and rounding to a step.
 */
#include "game/foundation/text/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zentavo::Common {

float MathHelper::Remap(float value, float minInput, float maxInput, float minOutput, float maxOutput) {
    // minInput and maxInput must differ, since their distance is the divisor. 15 from 0..10 onto
    // 0..100 gives 150.
    return (value - minInput) * (maxOutput - minOutput) / (maxInput - minInput) + minOutput;
}

float MathHelper::LinearToDecibel(float linear) {
    // log10(0) is minus infinity, so silence gets a finite floor instead.
    return linear == 0.0f ? -144.0f : 20.0f * std::log10(linear);
}

float MathHelper::DecibelToLinear(float dB) {
    return std::pow(10.0f, dB / 20.0f);
}

int MathHelper::GetIntRoundedToX(int value, int roundToDigit) {
    if (roundToDigit == 0) {
        return value;
    }
    // In 64 bits: a value near the int limits rounded up, or the smallest int by -1, must not overflow.
    const std::int64_t step = roundToDigit;
    const std::int64_t remainder = value % step;
    const std::int64_t down = value - remainder;
    const std::int64_t rounded = remainder > step - remainder ? down + step : down;
    // Rounding 2147483647 to a step of 1000 gives 2147484000, which is clamped back to 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Zentavo::Common
