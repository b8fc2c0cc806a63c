#pragma once

#include <span>

namespace engine {

// A sound made on request instead of read from a clip: an AudioSource with a generator asks it for
// each block it plays.
class AudioGenerator {
public:
    virtual ~AudioGenerator() = default;

    // Fills the block (interleaved, frames = size / channels) with the next samples, in [-1, 1].
    virtual void Render(std::span<float> interleaved, int channels, int sampleRate) = 0;
};

} // namespace engine
