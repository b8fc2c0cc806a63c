#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <vector>

namespace engine {

// The headless output: plays nothing, but keeps what the sources were asked to do and the samples
// it was given, so tests can see and hear what would have played.
class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(int sampleRate = 44100, int channels = 2);

    int sampleRate() const override { return rate; }
    int channels() const override { return channelCount; }
    void Submit(std::span<const float> interleaved) override;
    void OnSourceEvent(const AudioSourceEvent& event) override { sourceEvents.push_back(event); }

    const std::vector<AudioSourceEvent>& events() const { return sourceEvents; }
    const std::vector<float>& lastBlock() const { return last; }
    std::uint64_t framesSubmitted() const { return frames; }

    // While capturing, every submitted sample is also appended to captured().
    void SetCapture(bool capture) { capturing = capture; }
    const std::vector<float>& captured() const { return capturedSamples; }
    void Clear();

private:
    int rate;
    int channelCount;
    std::vector<AudioSourceEvent> sourceEvents;
    std::vector<float> last;
    std::vector<float> capturedSamples;
    std::uint64_t frames = 0;
    bool capturing = false;
};

} // namespace engine
