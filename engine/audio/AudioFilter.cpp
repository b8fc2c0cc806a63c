/*
 * Runs a block through a second-order recursive filter whose shape comes from the subclass's
 * Design. Coefficients are worked out afresh for each block, so changed settings take effect at
 * the next one, while the per-channel history carries over.
 */
#include "engine/audio/AudioFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void AudioFilter::Process(std::span<float> interleaved, int channels, int sampleRate) {
    if (channels <= 0 || sampleRate <= 0) {
        return;
    }
    const float nyquistGuard = 0.49f * static_cast<float>(sampleRate);
    // At 48000 Hz the ceiling is 23520 Hz. The inner max keeps the upper bound from falling below
    // 10 at very low rates, which std::clamp does not allow.
    const float frequency = std::clamp(cutoffFrequency, 10.0f, std::max(10.0f, nyquistGuard));
    const float q = std::max(resonanceQ, 0.1f);
    const float w0 = 2.0f * std::numbers::pi_v<float> * frequency / static_cast<float>(sampleRate);
    const float alpha = std::sin(w0) / (2.0f * q);
    const Coefficients raw = Design(std::cos(w0), alpha);
    const float a0 = 1.0f + alpha;
    const float b0 = raw.b0 / a0, b1 = raw.b1 / a0, b2 = raw.b2 / a0, a1 = raw.a1 / a0, a2 = raw.a2 / a0;

    // A changed channel count discards the history, and the filter restarts from silence.
    if (state.size() != static_cast<std::size_t>(channels)) {
        state.assign(static_cast<std::size_t>(channels), ChannelState{});
    }
    const std::size_t stride = static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i + stride <= interleaved.size(); i += stride) {
        for (std::size_t c = 0; c < stride; ++c) {
            ChannelState& s = state[c];
            const float x = interleaved[i + c];
            const float y = b0 * x + b1 * s.x1 + b2 * s.x2 - a1 * s.y1 - a2 * s.y2;
            s.x2 = s.x1;
            s.x1 = x;
            s.y2 = s.y1;
            s.y1 = y;
            interleaved[i + c] = y;
        }
    }
}

} // namespace engine
