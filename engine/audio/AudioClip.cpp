/*
 * Stores a clip as one flat array in which the samples of a frame lie side by side, one per
 * channel. Offsets are given in frames and multiplied by the channel count to find the array
 * position, whereas span sizes count single floats.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        throw std::invalid_argument("audio clip \"" + name +
                                    "\" needs a length, channels and a frequency above 0");
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : clipName(std::move(name)), frameCount(lengthSamples), channelCount(channels), sampleRate(frequency),
      data(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f) {}

bool AudioClip::SetData(std::span<const float> source, int offsetSamples) {
    if (offsetSamples < 0) {
        return false;
    }
    const std::size_t start =
        static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channelCount);
    // A stereo clip of 100 frames holds 200 floats: from frame 90 the write starts at 180, so 20
    // floats fit and 21 are refused whole.
    if (start + source.size() > data.size()) {
        return false;
    }
    std::copy(source.begin(), source.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

bool AudioClip::GetData(std::span<float> target, int offsetSamples) const {
    if (offsetSamples < 0) {
        return false;
    }
    const std::size_t start =
        static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channelCount);
    if (start + target.size() > data.size()) {
        return false;
    }
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(start), target.size(), target.begin());
    return true;
}

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= frameCount || channel < 0) {
        return 0.0f;
    }
    // A channel beyond the clip's last one reads the last one, so a mono clip sounds on both sides
    // of a stereo output. A frame outside the clip has already returned silence.
    const int source = std::min(channel, channelCount - 1);
    return data[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channelCount) +
                static_cast<std::size_t>(source)];
}

} // namespace engine
