#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <vector>

// Audio: clips, sources, mixers and the engine-sound synthesiser.
//
// AudioSource components play clips or a generator (such as EngineSoundSynth) through a mixer
// group. Once per frame the loop calls AudioSystem::Update with the frame's real (unscaled) time:
// it mixes that much sound from every enabled source, in the order they were enabled, and hands
// the block to the backend: the NullAudioBackend headless, which records the requests and keeps
// the samples for tests, or the window front end's device output. Everything runs on the main
// thread; a backend that plays on its own thread copies the blocks it is given.
//
// Mixers expose group volumes under parameter names ("MusicVolume", "SFXVolume") in decibels:
// 0 dB leaves the sound as it is, -80 dB silences it.

namespace engine {

class AudioSource;

// The static front of the audio output; see the banner above.
class AudioSystem {
public:
    // Mixes deltaSeconds of sound (fractions of a frame carry over) and submits it.
    static void Update(float deltaSeconds);

    // The backend in use; a NullAudioBackend until another is set.
    static AudioBackend& backend();
    // nullptr puts a fresh NullAudioBackend back.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // A fresh NullAudioBackend and no carried time; sources stay as they are.
    static void Reset();

    static std::vector<AudioSource*> sources();

private:
    friend class AudioSource;

    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
};

} // namespace engine
