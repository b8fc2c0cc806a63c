/*
 * Supplies low-pass coefficients not yet divided by a0; AudioFilter::Process does that division.
 */
#include "engine/audio/AudioLowPassFilter.h"

namespace engine {

AudioFilter::Coefficients AudioLowPassFilter::Design(float cosW0, float alpha) const {
    const float b = (1.0f - cosW0) / 2.0f;
    return {b, 1.0f - cosW0, b, -2.0f * cosW0, 1.0f - alpha};
}

} // namespace engine
