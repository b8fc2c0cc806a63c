#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

// A second-order filter on the sound of the audio source on the same object. While enabled, the
// source's sound passes through every enabled filter of its object, in the order they were added,
// before it reaches the mix. Each channel keeps its own filter state, so a block ends where the next
// one begins without a click.
class AudioFilter : public Behaviour {
public:
    // Cut-off frequency in hertz, kept within 10 Hz and just under half the output rate.
    float cutoffFrequency = 5000.0f;
    // Resonance at the cut-off (1 is flat, higher rings); kept at 0.1 or above.
    float resonanceQ = 1.0f;

    // Filters one block of interleaved samples in place.
    void Process(std::span<float> interleaved, int channels, int sampleRate);

protected:
    AudioFilter() = default;
    AudioFilter(const AudioFilter&) = default;

    struct Coefficients {
        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    };
    // The coefficients for the cut-off angle w0 (radians per sample) and alpha = sin(w0) / (2Q).
    virtual Coefficients Design(float cosW0, float alpha) const = 0;

private:
    struct ChannelState {
        float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    };
    std::vector<ChannelState> state;
};

} // namespace engine
