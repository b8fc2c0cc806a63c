/*
 * Turns elapsed time into whole audio frames, has the registered sources mix that many into one
 * block, limits it and submits it to the backend. For a backend that wants no samples the sources
 * are only moved on, so playback time passes all the same. The entry points share one state
 * object, created on first use, that holds the backend, the source list and the fraction of a
 * frame still owed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Headless sound goes nowhere, so the engine asks for none to be mixed.
std::unique_ptr<AudioBackend> DiscardingOutput() {
    return std::make_unique<NullAudioBackend>(44100, 2, NullAudioBackend::Mode::Discard);
}

// Whether the state below still exists: sources that outlive it at process exit must not touch it.
bool stateAlive = false;

struct AudioState {
    std::unique_ptr<AudioBackend> backend = DiscardingOutput();
    std::vector<AudioSource*> sources;
    std::vector<float> block;
    std::vector<float> scratch;
    double carriedFrames = 0.0;

    AudioState() { stateAlive = true; }
    ~AudioState() { stateAlive = false; }
};

AudioState& State() {
    static AudioState state;
    return state;
}

} // namespace

void AudioSystem::Update(float deltaSeconds) {
    AudioState& state = State();
    // Written as a negation so that NaN is turned away too; it would otherwise stay in
    // carriedFrames.
    if (!(deltaSeconds > 0.0f)) {
        return;
    }
    const int rate = state.backend->sampleRate();
    const int channels = state.backend->channels();
    state.carriedFrames += static_cast<double>(deltaSeconds) * rate;
    // The slack keeps 60 ms at 1 kHz from losing a frame to float rounding.
    const auto frames = static_cast<std::size_t>(std::floor(state.carriedFrames + 1e-3));
    // With 445.41 frames due, 445 are mixed and 0.41 waits for the next update. The slack can
    // leave this slightly below zero, which the next update makes up.
    state.carriedFrames -= static_cast<double>(frames);
    if (frames == 0) {
        return;
    }
    // Sources may come and go while others mix, so the loops walk a copy and look each pointer up
    // in the live list before using it.
    const std::vector<AudioSource*> snapshot = state.sources;
    if (!state.backend->WantsSamples()) {
        for (AudioSource* source : snapshot) {
            if (std::find(state.sources.begin(), state.sources.end(), source) != state.sources.end()) {
                source->AdvanceWithoutMixing(frames, rate);
            }
        }
        return;
    }
    state.block.assign(frames * static_cast<std::size_t>(channels), 0.0f);
    for (AudioSource* source : snapshot) {
        if (std::find(state.sources.begin(), state.sources.end(), source) != state.sources.end()) {
            source->MixInto(state.block, channels, rate, state.scratch);
        }
    }
    // Sources add into the block, so 0.8 and 0.7 give 1.5, which is cut to 1.
    for (float& sample : state.block) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    state.backend->Submit(state.block);
}

AudioBackend& AudioSystem::backend() {
    return *State().backend;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    State().backend = backend != nullptr ? std::move(backend) : DiscardingOutput();
    // The leftover fraction was counted at the old backend's sample rate.
    State().carriedFrames = 0.0;
}

void AudioSystem::Reset() {
    SetBackend(nullptr);
}

std::vector<AudioSource*> AudioSystem::sources() {
    return State().sources;
}

void AudioSystem::Register(AudioSource& source) {
    auto& sources = State().sources;
    // A second entry would have the source mixed twice per update.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) {
        sources.push_back(&source);
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    if (!stateAlive) {
        return;
    }
    auto& sources = State().sources;
    sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end());
}

} // namespace engine
