/*
 * Stores what the mixer submits instead of playing it: the latest block replaces the one before,
 * while captured samples pile up until Clear.
 */
#include "engine/audio/NullAudioBackend.h"

#include <stdexcept>

namespace engine {

NullAudioBackend::NullAudioBackend(int sampleRate, int channels, Mode outputMode)
    : rate(sampleRate), channelCount(channels), mode(outputMode) {
    // Submit divides by the channel count, so zero must be refused here.
    if (sampleRate <= 0 || channels <= 0) {
        throw std::invalid_argument("an audio output needs a sample rate and channels above 0");
    }
}

void NullAudioBackend::Submit(std::span<const float> interleaved) {
    last.assign(interleaved.begin(), interleaved.end());
    // Counts frames, not samples: 1024 stereo samples add 512.
    frames += interleaved.size() / static_cast<std::size_t>(channelCount);
    if (capturing) {
        capturedSamples.insert(capturedSamples.end(), interleaved.begin(), interleaved.end());
    }
}

// Capturing stays on or off as it was.
void NullAudioBackend::Clear() {
    sourceEvents.clear();
    last.clear();
    capturedSamples.clear();
    frames = 0;
}

} // namespace engine
