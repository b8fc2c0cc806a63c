#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGenerator.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

// A component that plays sound on its object: a clip (once or looping), one-shot clips on top,
// or a generator that makes the sound as it goes. Volume is kept within 0..1 and pitch within
// -3..3 (negative plays backwards); the output group's volumes scale it further. A disabled
// source plays nothing: disabling stops it, and Play on it is refused with a warning. Playback
// moves on only as AudioSystem::Update mixes.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return mainClip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioGenerator>& generator() const { return sourceGenerator; }
    // A generator takes the place of the clip while set.
    void SetGenerator(std::shared_ptr<AudioGenerator> generator);

    float volume() const { return sourceVolume; }
    void SetVolume(float volume);
    float pitch() const { return sourcePitch; }
    void SetPitch(float pitch);
    bool loop() const { return looping; }
    void SetLoop(bool loop) { looping = loop; }
    bool mute() const { return muted; }
    void SetMute(bool mute) { muted = mute; }
    // 0 plays flat (2D), 1 fully placed in the world; kept within 0..1.
    float spatialBlend() const { return blend; }
    void SetSpatialBlend(float spatialBlend);
    float minDistance() const { return nearDistance; }
    float maxDistance() const { return farDistance; }
    void SetMinDistance(float distance);
    void SetMaxDistance(float distance);
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const { return group.lock(); }
    void SetOutputAudioMixerGroup(const std::shared_ptr<AudioMixerGroup>& mixerGroup) { group = mixerGroup; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // Playing, paused or not: true while the clip, the generator or a one-shot is under way.
    bool isPlaying() const;
    bool isPaused() const { return paused; }
    // Seconds into the clip (or since the generator started).
    float time() const;
    void SetTime(float seconds);

    // Adds this source's next frames to the block and moves playback on; AudioSystem calls it. The
    // enabled filters on the object (AudioFilter) shape the source's sound first.
    void MixInto(std::span<float> interleaved, int channels, int sampleRate, std::vector<float>& scratch);
    // Moves playback on by that many frames as MixInto would, without making a sample: for an output
    // that throws the sound away.
    void AdvanceWithoutMixing(std::size_t frames, int sampleRate);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;
        float volumeScale = 1.0f;
    };

    void Report(AudioSourceEvent::Kind kind, const AudioClip* clip, float volumeScale) const;
    float Gain() const;
    // Mixes one voice; false once it has run out.
    void MixUnfiltered(std::span<float> interleaved, int channels, int sampleRate,
                       std::vector<float>& scratch);
    bool MixVoice(Voice& voice, std::span<float> interleaved, int channels, int sampleRate, float gain,
                  bool loops) const;
    // Moves one voice on; false once it has run out.
    bool AdvanceVoice(Voice& voice, std::size_t frames, int sampleRate, bool loops) const;

    std::shared_ptr<AudioClip> mainClip;
    std::shared_ptr<AudioGenerator> sourceGenerator;
    std::weak_ptr<AudioMixerGroup> group;
    float sourceVolume = 1.0f;
    float sourcePitch = 1.0f;
    float blend = 0.0f;
    float nearDistance = 1.0f;
    float farDistance = 500.0f;
    bool looping = false;
    bool muted = false;

    bool playing = false;
    bool paused = false;
    Voice main;
    double generatorSeconds = 0.0;
    std::vector<Voice> oneShots;
    // The source's own block while filters shape it.
    std::vector<float> filterBlock;
};

} // namespace engine
