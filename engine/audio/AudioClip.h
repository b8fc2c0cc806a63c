#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: float samples in [-1, 1], interleaved by channel. Clips are shared
// between the sources that play them, so they are handed around as shared pointers.
class AudioClip {
public:
    // Throws std::invalid_argument unless length, channels and frequency are above 0.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    const std::string& name() const { return clipName; }
    // Frames: samples per channel.
    int samples() const { return frameCount; }
    int channels() const { return channelCount; }
    int frequency() const { return sampleRate; }
    float length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }

    // Writes interleaved samples from frame offsetSamples on; false (and nothing written) when
    // they would run past the end.
    bool SetData(std::span<const float> data, int offsetSamples);
    bool GetData(std::span<float> data, int offsetSamples) const;
    float Sample(int frame, int channel) const;

    AudioClip(std::string name, int lengthSamples, int channels, int frequency);

private:
    std::string clipName;
    int frameCount;
    int channelCount;
    int sampleRate;
    std::vector<float> data;
};

} // namespace engine
