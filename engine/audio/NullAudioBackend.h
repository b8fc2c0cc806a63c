#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <vector>

namespace engine {

// The headless output: plays nothing, but keeps what the sources were asked to do. Recording, it
// also keeps the samples it was given, so tests can hear what would have played; discarding (the
// game's own headless output) it asks for no samples, so nothing is mixed and sound costs nothing.
class NullAudioBackend : public AudioBackend {
public:
    enum class Mode { Record, Discard };

    explicit NullAudioBackend(int sampleRate = 44100, int channels = 2, Mode mode = Mode::Record);

    int sampleRate() const override { return rate; }
    int channels() const override { return channelCount; }
    void Submit(std::span<const float> interleaved) override;
    void OnSourceEvent(const AudioSourceEvent& event) override { sourceEvents.push_back(event); }
    bool WantsSamples() const override { return mode == Mode::Record; }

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
    Mode mode;
    std::vector<AudioSourceEvent> sourceEvents;
    std::vector<float> last;
    std::vector<float> capturedSamples;
    std::uint64_t frames = 0;
    bool capturing = false;
};

} // namespace engine
