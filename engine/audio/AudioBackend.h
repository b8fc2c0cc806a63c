#pragma once

#include <span>
#include <string>

namespace engine {

// What a source was asked to do, as the backend hears of it.
struct AudioSourceEvent {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause };

    Kind kind = Kind::Play;
    // The name of the source's object, and of the clip ("" for a generator).
    std::string sourceName;
    std::string clipName;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::string mixerGroup;
};

// Where the mixed sound goes: a device in the window front end, nowhere (but recorded) headless.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;

    // One block of interleaved samples, mixed for the time that just passed.
    virtual void Submit(std::span<const float> interleaved) = 0;
    virtual void OnSourceEvent(const AudioSourceEvent& event) { (void)event; }
    // False for an output that throws the samples away: the mix is then skipped altogether and the
    // sources only move on in time.
    virtual bool WantsSamples() const { return true; }
};

} // namespace engine
