/*
 * Plays a main sound, from a clip or a generator, together with overlapping one-shots, and adds
 * them to a shared mix block by block. The control calls change flags and voices and report to the
 * backend; samples are made later in MixInto, while AdvanceWithoutMixing moves the same voices on
 * when no samples are wanted. A voice's position is a fractional frame number in its clip, which
 * is how pitch and differing sample rates are handled. Enabling registers the source with
 * AudioSystem; disabling stops and unregisters it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A copy takes the settings but no playback state, so it starts out stopped even when the original
// is sounding.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), mainClip(other.mainClip), sourceGenerator(other.sourceGenerator), group(other.group),
      sourceVolume(other.sourceVolume), sourcePitch(other.sourcePitch), blend(other.blend),
      nearDistance(other.nearDistance), farDistance(other.farDistance), looping(other.looping),
      muted(other.muted) {}

AudioSource::~AudioSource() {
    // Repeated from OnDisable to cover a source that is destroyed without being disabled first.
    AudioSystem::Unregister(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    mainClip = std::move(clip);
    // The playing flag is left alone: a source that is playing carries on with the new clip from
    // its first frame.
    main = Voice{mainClip, 0.0, 1.0f};
}

void AudioSource::SetGenerator(std::shared_ptr<AudioGenerator> generator) {
    sourceGenerator = std::move(generator);
}

void AudioSource::SetVolume(float volume) {
    sourceVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    sourcePitch = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float spatialBlend) {
    blend = std::clamp(spatialBlend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float distance) {
    nearDistance = std::max(0.0f, distance);
}

void AudioSource::SetMaxDistance(float distance) {
    farDistance = std::max(0.0f, distance);
}

void AudioSource::Play() {
    if (!isLive()) {
        Debug::LogWarning("cannot play a disabled audio source" +
                          (gameObject() != nullptr ? " on \"" + gameObject()->name + "\"" : std::string()));
        return;
    }
    if (mainClip == nullptr && sourceGenerator == nullptr) {
        return;
    }
    playing = true;
    paused = false;
    // Playing backwards starts at the last frame, 99 for a clip of 100; from 0 the first step
    // would already leave the clip. Calling Play again restarts the main sound but leaves running
    // one-shots untouched.
    main = Voice{mainClip,
                 sourcePitch < 0.0f && mainClip ? static_cast<double>(mainClip->samples() - 1) : 0.0, 1.0f};
    generatorSeconds = 0.0;
    Report(AudioSourceEvent::Kind::Play, mainClip.get(), 1.0f);
}

void AudioSource::Stop() {
    // Read before the flags and one-shots are cleared, so that a Stop event is sent only if
    // something was playing.
    const bool wasPlaying = isPlaying();
    playing = false;
    paused = false;
    main.position = 0.0;
    generatorSeconds = 0.0;
    oneShots.clear();
    if (wasPlaying) {
        Report(AudioSourceEvent::Kind::Stop, mainClip.get(), 1.0f);
    }
}

void AudioSource::Pause() {
    // Running one-shots count as playing, and the pause holds them as well as the main sound.
    if (isPlaying() && !paused) {
        paused = true;
        Report(AudioSourceEvent::Kind::Pause, mainClip.get(), 1.0f);
    }
}

void AudioSource::UnPause() {
    if (paused) {
        paused = false;
        Report(AudioSourceEvent::Kind::UnPause, mainClip.get(), 1.0f);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip == nullptr) {
        return;
    }
    if (!isLive()) {
        Debug::LogWarning("cannot play a disabled audio source" +
                          (gameObject() != nullptr ? " on \"" + gameObject()->name + "\"" : std::string()));
        return;
    }
    // Reported first, because the next line moves the clip away and leaves this pointer null.
    Report(AudioSourceEvent::Kind::PlayOneShot, clip.get(), volumeScale);
    oneShots.push_back(Voice{std::move(clip), 0.0, std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const {
    return playing || !oneShots.empty();
}

float AudioSource::time() const {
    if (mainClip == nullptr) {
        return static_cast<float>(generatorSeconds);
    }
    return static_cast<float>(main.position / static_cast<double>(mainClip->frequency()));
}

void AudioSource::SetTime(float seconds) {
    if (mainClip == nullptr) {
        return;
    }
    const double frame = static_cast<double>(std::max(0.0f, seconds)) * mainClip->frequency();
    // A time past the end lands on the last frame rather than outside the clip.
    main.position = std::min(frame, static_cast<double>(mainClip->samples() - 1));
}

void AudioSource::OnEnable() {
    AudioSystem::Register(*this);
}

void AudioSource::OnDisable() {
    // Stopping drops the one-shots and rewinds, so enabling the source again does not resume them.
    Stop();
    AudioSystem::Unregister(*this);
}

float AudioSource::Gain() const {
    if (muted) {
        return 0.0f;
    }
    // The group is held weakly; with none set, or one that is gone, the source's own volume
    // applies unscaled.
    const auto output = group.lock();
    return sourceVolume * (output != nullptr ? output->EffectiveGain() : 1.0f);
}

void AudioSource::MixInto(std::span<float> interleaved, int channels, int sampleRate,
                          std::vector<float>& scratch) {
    if (paused || channels <= 0 || sampleRate <= 0) {
        return;
    }
    // Looked up for each block, so a filter that is added, enabled or disabled takes effect at the
    // next block.
    std::vector<AudioFilter*> filters = GetComponents<AudioFilter>();
    std::erase_if(filters, [](const AudioFilter* filter) { return !filter->isActiveAndEnabled(); });
    if (filters.empty()) {
        MixUnfiltered(interleaved, channels, sampleRate, scratch);
        return;
    }
    // With filters the source is first mixed into a block of its own, since the shared block may
    // already hold other sources that these filters must not touch.
    filterBlock.assign(interleaved.size(), 0.0f);
    MixUnfiltered(filterBlock, channels, sampleRate, scratch);
    for (AudioFilter* filter : filters) {
        filter->Process(filterBlock, channels, sampleRate);
    }
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        interleaved[i] += filterBlock[i];
    }
}

void AudioSource::MixUnfiltered(std::span<float> interleaved, int channels, int sampleRate,
                                std::vector<float>& scratch) {
    const float gain = Gain();
    if (playing) {
        // A generator takes precedence over a clip when both are set.
        if (sourceGenerator != nullptr) {
            scratch.assign(interleaved.size(), 0.0f);
            sourceGenerator->Render(scratch, channels, sampleRate);
            for (std::size_t i = 0; i < interleaved.size(); ++i) {
                interleaved[i] += scratch[i] * gain;
            }
            // The block size counts floats, so it is divided by the channels first: 960 stereo
            // floats are 480 frames, or 0.01 s at 48000 Hz.
            generatorSeconds +=
                static_cast<double>(interleaved.size() / static_cast<std::size_t>(channels)) / sampleRate;
        } else if (main.clip != nullptr) {
            playing = MixVoice(main, interleaved, channels, sampleRate, gain, looping);
            if (!playing) {
                // Rewinds after the natural end, as Stop does, so that time() reads 0 again.
                main.position = 0.0;
            }
        } else {
            playing = false;
        }
    }
    // The predicate does the mixing as well: each one-shot is added to the block, and those that
    // reached their end are removed. One-shots never loop, even when the source does.
    std::erase_if(oneShots, [&](Voice& voice) {
        return !MixVoice(voice, interleaved, channels, sampleRate, gain * voice.volumeScale, false);
    });
}

// Keeps the same bookkeeping as MixUnfiltered, so isPlaying and time go on working when the mix is
// skipped. A generator is not asked to render here; just its clock moves.
void AudioSource::AdvanceWithoutMixing(std::size_t frames, int sampleRate) {
    if (paused || sampleRate <= 0) {
        return;
    }
    if (playing) {
        if (sourceGenerator != nullptr) {
            generatorSeconds += static_cast<double>(frames) / sampleRate;
        } else if (main.clip != nullptr) {
            playing = AdvanceVoice(main, frames, sampleRate, looping);
            if (!playing) {
                main.position = 0.0;
            }
        } else {
            playing = false;
        }
    }
    std::erase_if(oneShots, [&](Voice& voice) { return !AdvanceVoice(voice, frames, sampleRate, false); });
}

bool AudioSource::AdvanceVoice(Voice& voice, std::size_t frames, int sampleRate, bool loops) const {
    const double last = static_cast<double>(voice.clip->samples());
    // Also keeps fmod below from dividing by zero.
    if (last <= 0.0) {
        return false;
    }
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 1 moves 0.5 each
    // time. A negative pitch makes it negative.
    const double step = static_cast<double>(sourcePitch) * voice.clip->frequency() / sampleRate;
    voice.position += step * static_cast<double>(frames);
    if (voice.position < last && voice.position >= 0.0) {
        return true;
    }
    if (!loops) {
        return false;
    }
    // One block may pass the end several times, hence the remainder: in a clip of 100 frames, 250
    // becomes 50. fmod keeps the sign, so -30 stays -30 and the addition below makes it 70.
    voice.position = std::fmod(voice.position, last);
    if (voice.position < 0.0) {
        voice.position += last;
    }
    return true;
}

// Resamples the clip by linear interpolation and adds it to the block. The result is false once a
// voice that does not loop has left its clip.
bool AudioSource::MixVoice(Voice& voice, std::span<float> interleaved, int channels, int sampleRate,
                           float gain, bool loops) const {
    const AudioClip& clip = *voice.clip;
    const double last = static_cast<double>(clip.samples());
    const double step = static_cast<double>(sourcePitch) * clip.frequency() / sampleRate;
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    auto outside = [&voice, last] { return voice.position >= last || voice.position < 0.0; };
    auto wrap = [&voice, last] {
        voice.position = std::fmod(voice.position, last);
        if (voice.position < 0.0) {
            voice.position += last;
        }
    };
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (outside()) {
            if (!loops) {
                return false;
            }
            wrap();
        }
        const int index = static_cast<int>(voice.position);
        const float t = static_cast<float>(voice.position - index);
        // The last frame blends towards the first when looping, which avoids a jump at the seam;
        // otherwise it is held.
        const int next = index + 1 < clip.samples() ? index + 1 : (loops ? 0 : index);
        for (int channel = 0; channel < channels; ++channel) {
            const float a = clip.Sample(index, channel);
            const float b = clip.Sample(next, channel);
            // At position 2.25, with 0.4 in frame 2 and 0.8 in frame 3, the sample is 0.4 + 0.4 *
            // 0.25 = 0.5 before gain.
            interleaved[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] +=
                (a + (b - a) * t) * gain;
        }
        voice.position += step;
        // Wrapping after the step as well leaves a looping voice inside the clip at the block's
        // end, so the final test does not take it for finished.
        if (loops && outside()) {
            wrap();
        }
    }
    return !outside();
}

void AudioSource::Report(AudioSourceEvent::Kind kind, const AudioClip* clip, float volumeScale) const {
    AudioSourceEvent event;
    event.kind = kind;
    event.sourceName = gameObject() != nullptr ? gameObject()->name : std::string();
    event.clipName = clip != nullptr ? clip->name() : std::string();
    // The source's own volume and the one-shot's scale; muting and the group's gain are not
    // included, and the group is passed by name instead.
    event.volume = sourceVolume * volumeScale;
    event.pitch = sourcePitch;
    event.loop = looping;
    const auto output = group.lock();
    event.mixerGroup = output != nullptr ? output->name() : std::string();
    AudioSystem::backend().OnSourceEvent(event);
}

} // namespace engine
