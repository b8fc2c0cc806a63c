/*
 * Plays sounds on a pool of voice objects under one persistent root. Play takes a free voice or
 * makes one, sets up its audio source from the group and returns a handle bound to the voice's new
 * generation. The first Play also registers two hooks: one recycles finished voices in LateUpdate,
 * the other tears everything down on Reset. Later plays rebuild root, voices and clips as needed,
 * but the mixer has to be set again.
 */
#include "game/foundation/audio/SoundPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Zentavo::Common {

namespace {

constexpr int ToneSampleRate = 22050;

struct PlayerState {
    engine::WeakRef<engine::GameObject> root;
    std::vector<engine::WeakRef<SoundController>> voices;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
    std::shared_ptr<engine::AudioMixer> mixer;
    bool hooked = false;
};

PlayerState& State() {
    static PlayerState state;
    return state;
}

void EnsureHooks() {
    PlayerState& state = State();
    if (state.hooked) {
        return;
    }
    // Reset leaves this flag set, so the hooks are added once and not again after each reset.
    state.hooked = true;
    engine::Engine::AddHook(
        engine::EnginePhase::LateUpdate, [] { SoundPlayer::RecycleFinished(); }, 0, "sound player");
    engine::Engine::AddHook(
        engine::EnginePhase::Reset, [] { SoundPlayer::Reset(); }, 0, "sound player");
}

engine::GameObject& Root() {
    PlayerState& state = State();
    if (engine::GameObject* root = state.root.get()) {
        return *root;
    }
    engine::GameObject* root = engine::GameObject::Create("SoundPlayer");
    engine::Object::DontDestroyOnLoad(root);
    state.root = root;
    state.voices.clear();
    return *root;
}

SoundController& FreeVoice() {
    PlayerState& state = State();
    // Comes before the search, because making a new root clears the list of voices that hung under
    // the old one.
    engine::GameObject& root = Root();
    auto& voices = state.voices;
    voices.erase(std::remove_if(voices.begin(), voices.end(), [](const auto& voice) { return !voice; }),
                 voices.end());
    for (const auto& voice : voices) {
        if (!voice->inUse()) {
            return *voice.get();
        }
    }
    // With no voice free the pool grows by one; it has no upper limit and follows the number of
    // sounds playing at once.
    engine::GameObject* object =
        engine::GameObject::Create("Voice " + std::to_string(voices.size()), root.transform());
    object->AddComponent<engine::AudioSource>();
    SoundController* controller = object->AddComponent<SoundController>();
    voices.emplace_back(controller);
    return *controller;
}

// Seconds a sound that does not loop takes to play out at its pitch.
double PlayingSeconds(const SoundGroup& sound) {
    // A negative pitch counts by its size, and the floor avoids a division by zero: 0.25 s at
    // pitch 0.5 takes 0.5 s, and at pitch 0 it takes 25 s.
    const float speed = std::max(std::fabs(sound.pitch), 0.01f);
    return static_cast<double>(std::max(sound.length, 0.0f) / speed);
}

} // namespace

std::shared_ptr<engine::AudioClip> SoundPlayer::ClipFor(const SoundGroup& sound) {
    const std::string name = sound.clip.empty() ? std::string("tone") : sound.clip;
    auto& clips = State().clips;
    // The name alone is the key, so the first group to use a name fixes the tone's length and
    // frequency for that name.
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second;
    }
    // At least one frame, even for a zero or negative length; the default 0.25 s gives 5512.5,
    // rounded to 5513.
    const int frames =
        std::max(1, static_cast<int>(std::lround(std::max(sound.length, 0.0f) * ToneSampleRate)));
    auto clip = engine::AudioClip::Create(name, frames, 1, ToneSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(ToneSampleRate);
        // A short fade at each end keeps the tone from clicking.
        const float fade =
            std::min({1.0f, static_cast<float>(i) / 64.0f, static_cast<float>(frames - i) / 64.0f});
        // Peaks at half of full scale. In the default clip of 5513 frames the fade is 0 at the
        // first sample, 0.5 at sample 32 and 1 from sample 64 until 64 samples before the end.
        samples[static_cast<std::size_t>(i)] =
            0.5f * fade * engine::Mathf::Sin(2.0f * engine::Mathf::PI * sound.frequency * t);
    }
    clip->SetData(samples, 0);
    clips.emplace(name, clip);
    return clip;
}

SoundControllerHandle SoundPlayer::Play(const SoundGroup& sound, engine::Vector3 position,
                                        const std::shared_ptr<engine::AudioMixerGroup>& mixer) {
    EnsureHooks();
    SoundController& controller = FreeVoice();
    controller.transform()->SetPosition(position);
    engine::AudioSource& source = *controller.source();
    source.Stop();
    source.SetClip(ClipFor(sound));
    source.SetVolume(sound.volume);
    source.SetPitch(sound.pitch);
    source.SetLoop(sound.loop);
    source.SetOutputAudioMixerGroup(mixer);
    controller.busy = true;
    ++controller.playGeneration;
    controller.endsAt = engine::Time::unscaledTimeAsDouble + PlayingSeconds(sound);
    source.Play();
    return SoundControllerHandle(controller, controller.playGeneration);
}

void SoundPlayer::StopVoice(SoundController& controller) {
    if (engine::AudioSource* source = controller.source()) {
        source->Stop();
    }
    controller.busy = false;
    // A voice's first play has generation 1, its stop makes it 2 and the next play 3, so the first
    // handle does not match again.
    ++controller.playGeneration;
}

void SoundPlayer::RecycleFinished() {
    const double now = engine::Time::unscaledTimeAsDouble;
    for (const auto& voice : State().voices) {
        SoundController* controller = voice.get();
        if (controller == nullptr || !controller->inUse()) {
            continue;
        }
        const engine::AudioSource* source = controller->source();
        // A loop ends when its source is gone or no longer plays; a one-shot also ends by the
        // clock, even if the source still reports playing.
        const bool ended =
            source == nullptr || !source->isPlaying() || (!source->loop() && now >= controller->endsAt);
        if (ended) {
            StopVoice(*controller);
        }
    }
}

int SoundPlayer::activeVoices() {
    int active = 0;
    for (const auto& voice : State().voices) {
        if (voice && voice->inUse()) {
            ++active;
        }
    }
    return active;
}

void SoundPlayer::SetMixer(std::shared_ptr<engine::AudioMixer> mixer) {
    State().mixer = std::move(mixer);
}

const std::shared_ptr<engine::AudioMixer>& SoundPlayer::mixer() {
    return State().mixer;
}

std::shared_ptr<engine::AudioMixerGroup> SoundPlayer::FindMixerGroup(std::string_view groupName) {
    const auto& mixer = State().mixer;
    if (mixer == nullptr || groupName.empty()) {
        return nullptr;
    }
    return mixer->FindGroup(groupName);
}

void SoundPlayer::Reset() {
    PlayerState& state = State();
    // Stopped before the list is cleared, so handles kept elsewhere stop existing at once.
    for (const auto& voice : state.voices) {
        if (SoundController* controller = voice.get()) {
            StopVoice(*controller);
        }
    }
    state.voices.clear();
    state.clips.clear();
    state.mixer.reset();
    if (engine::GameObject* root = state.root.get()) {
        engine::Object::DestroyImmediate(root);
    }
    state.root.reset();
}

} // namespace Zentavo::Common
