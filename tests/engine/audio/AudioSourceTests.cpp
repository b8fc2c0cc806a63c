/*
 * Plays constant-level clips through an AudioSource and inspects the samples and events that reach
 * a NullAudioBackend. Each AudioSystem::Update mixes the frames for the given time into the
 * backend's last block. At 1000 frames a second one millisecond is one frame, so positions and
 * levels can be worked out by hand.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 1000;

// A mono clip holding one level throughout, at a rate that keeps the arithmetic readable.
std::shared_ptr<AudioClip> Level(const char* name, float level, int frames) {
    auto clip = AudioClip::Create(name, frames, 1, kRate);
    clip->SetData(std::vector<float>(static_cast<std::size_t>(frames), level), 0);
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        auto backend = std::make_unique<NullAudioBackend>(kRate, 1);
        // Ownership moves to AudioSystem on the next line, so the plain pointer is taken first. It
        // must not be used once AudioSystem::Reset has run.
        output = backend.get();
        AudioSystem::SetBackend(std::move(backend));
        source = GameObject::Create("Horn")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // Removes the sources before the audio system they play through.
        Engine::Reset();
        AudioSystem::Reset();
    }

    // Mixes the given number of milliseconds (one frame each at this rate) and returns the block.
    const std::vector<float>& Mix(int milliseconds) {
        AudioSystem::Update(static_cast<float>(milliseconds) / kRate);
        // Passes on the backend's own block, so read the samples before the next call to Mix.
        return output->lastBlock();
    }

    NullAudioBackend* output = nullptr;
    AudioSource* source = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, ClipPlaysThroughVolumeAndGroupThenStops) {
    AudioMixer mixer("Game");
    auto sfx = mixer.AddGroup("SFX");
    mixer.ExposeParameter("SFXVolume", sfx);
    mixer.SetFloat("SFXVolume", -6.0206f);
    source->SetClip(Level("beep", 0.8f, 100));
    source->SetVolume(0.5f);
    source->SetOutputAudioMixerGroup(sfx);
    source->Play();
    ASSERT_TRUE(source->isPlaying());

    const auto& block = Mix(60);
    ASSERT_EQ(block.size(), 60u);
    // Clip level, source volume and group gain multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(block.front(), 0.2f, 1e-4f);
    EXPECT_NEAR(source->time(), 0.06f, 1e-4f);

    const auto& tail = Mix(60);
    // The first block used frames 0 to 59, so index 39 here is frame 99, the clip's last, and
    // index 40 is already past it.
    EXPECT_NEAR(tail[39], 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(tail[40], 0.0f) << "the clip ends after 100 frames";
    EXPECT_FALSE(source->isPlaying());

    // Running out at the end of the clip adds no event; just the Play is recorded.
    ASSERT_EQ(output->events().size(), 1u);
    const AudioSourceEvent& play = output->events().front();
    EXPECT_EQ(play.kind, AudioSourceEvent::Kind::Play);
    EXPECT_EQ(play.sourceName, "Horn");
    EXPECT_EQ(play.clipName, "beep");
    EXPECT_EQ(play.mixerGroup, "SFX");
    // The event carries the source's own volume, without the group's gain.
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
}

TEST_F(AudioSourceTest, LoopPitchPauseAndOneShots) {
    source->SetClip(Level("idle", 0.25f, 50));
    source->SetLoop(true);
    source->SetPitch(2.0f);
    source->Play();
    Mix(100);
    EXPECT_TRUE(source->isPlaying()) << "a loop goes on past its end";
    // 100 ms at pitch 2 covers 200 clip frames, four times the 50-frame clip, so the position
    // wraps back to 0.
    EXPECT_NEAR(source->time(), 0.0f, 1e-4f) << "twice the speed: four rounds of 50 ms";

    source->Pause();
    EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));
    source->UnPause();
    source->PlayOneShot(Level("click", 0.5f, 5), 0.5f);
    const auto& block = Mix(10);
    // The loop gives 0.25 and the one-shot 0.5 * 0.5 = 0.25. By the last frame the click has ended
    // and the loop is left alone.
    EXPECT_NEAR(block[0], 0.5f, 1e-4f) << "the loop and the one-shot add up";
    EXPECT_NEAR(block[9], 0.25f, 1e-4f);

    source->SetLoop(false);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));
    EXPECT_EQ(output->events().back().kind, AudioSourceEvent::Kind::Stop);
}

TEST_F(AudioSourceTest, OneShotKeepsTheSourcePlayingUntilItEnds) {
    // No clip is set and Play is not called, so the one-shot alone makes isPlaying true. It lasts
    // 20 frames: 5 remain after the first mix and none after the second.
    source->PlayOneShot(Level("crash", 1.0f, 20));
    EXPECT_TRUE(source->isPlaying());
    Mix(15);
    EXPECT_TRUE(source->isPlaying());
    Mix(15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MutedSourcesAdvanceSilentlyAndDisabledOnesDoNotPlay) {
    source->SetClip(Level("tone", 1.0f, 100));
    source->SetMute(true);
    source->Play();
    EXPECT_EQ(Mix(20), std::vector<float>(20, 0.0f));
    // Mute silences the output but not the clock: 20 frames were used up.
    EXPECT_NEAR(source->time(), 0.02f, 1e-4f);

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops the source";
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("disabled audio source", LogLevel::Warning));
}

TEST_F(AudioSourceTest, FractionsOfAFrameCarryOverBetweenUpdates) {
    for (int i = 0; i < 3; ++i) {
        // A step is 16.67 frames. Dropping the fraction would give 48 after three steps and
        // rounding up 51, while carrying it over gives 50.
        AudioSystem::Update(1.0f / 60.0f);
    }
    EXPECT_EQ(output->framesSubmitted(), 50u);
}
