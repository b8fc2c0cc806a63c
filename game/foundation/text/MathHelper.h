#pragma once

namespace Zentavo::Common {

// Small number conversions for stats, sliders, prices and volumes.
class MathHelper {
public:
    // value carried from the input range onto the output range, not clamped.
    static float Remap(float value, float minInput, float maxInput, float minOutput, float maxOutput);
    // -144 dB for silence, else 20 log10(linear).
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float dB);
    // The nearest multiple of 100; exactly halfway rounds down (150 gives 100, 151 gives 200).
    static int GetIntRoundedTo100(int value) { return GetIntRoundedToX(value, 100); }
    // The nearest multiple of roundToDigit by the same rule; a step of 0 leaves the value as it is.
    static int GetIntRoundedToX(int value, int roundToDigit);
};

} // namespace Zentavo::Common
