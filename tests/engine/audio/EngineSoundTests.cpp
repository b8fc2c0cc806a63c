/*
 * Checks the synthesised engine sound at three levels: the synth's samples, the model read from
 * JSON, and the player component that sends the synth through an AudioSource. The synth tests
 * render straight into a vector and measure pitch or loudness. The player test loads a model,
 * starts the engine and reads what the NullAudioBackend received.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSoundPlayer.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 44100;

// Noise is switched off so that the signal repeats cleanly and its period can be measured. The
// speeds run from 1000 to 7000 rpm, which the expected frequencies below rely on.
EngineSoundModel PureTone() {
    EngineSoundModel model;
    model.name = "test-i4";
    model.cylinders = 4;
    model.idleRpm = 1000.0f;
    model.maxRpm = 7000.0f;
    model.noise = 0.0f;
    model.speedNoise = 0.0f;
    return model;
}

std::vector<float> Render(EngineSoundSynth& synth, std::size_t frames) {
    std::vector<float> samples(frames);
    synth.Render(samples, 1, kRate);
    return samples;
}

// The strongest repetition period of the signal, found by autocorrelation, as a frequency.
float Fundamental(const std::vector<float>& samples, float lowestHz, float highestHz) {
    // A high frequency has a short period, so the limits swap: 400 Hz gives a lag of 110 samples
    // and 20 Hz one of 2205.
    const auto shortest = static_cast<std::size_t>(kRate / highestHz);
    const auto longest = static_cast<std::size_t>(kRate / lowestHz);
    std::size_t bestLag = shortest;
    double best = -1e30;
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        double sum = 0.0;
        // Stops where the shifted copy would run past the end. Longer lags therefore add up fewer
        // products, which favours the true period over its multiples.
        for (std::size_t i = 0; i + lag < samples.size(); ++i) {
            sum += static_cast<double>(samples[i]) * samples[i + lag];
        }
        // On a tie the shorter lag stays, since a later one must be strictly greater.
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    // The lag is a whole number of samples, so the result moves in small steps; the comparison
    // with the expected pitch needs a tolerance.
    return static_cast<float>(kRate) / static_cast<float>(bestLag);
}

float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    // Needs at least one sample, as the sum is divided by the count.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

} // namespace

TEST(EngineSoundSynth, FundamentalRisesWithRpm) {
    float previous = 0.0f;
    for (const float rpm : {0.0f, 0.25f, 0.5f, 1.0f}) {
        EngineSoundSynth synth(PureTone());
        synth.SetRpm(rpm);
        synth.SetThrottle(1.0f);
        // In a four-stroke engine each cylinder fires every second turn, so four cylinders fire
        // twice a turn. At rpm 0.5 that is 4000 / 60 * 2 = 133.3 Hz.
        const float expected = (1000.0f + 6000.0f * rpm) / 60.0f * 2.0f;
        EXPECT_FLOAT_EQ(synth.firingFrequency(), expected);
        // A quarter of a second holds about eight periods of the lowest pitch, 33.3 Hz, and the
        // search range covers the highest, 233.3 Hz.
        const float measured = Fundamental(Render(synth, kRate / 4), 20.0f, 400.0f);
        EXPECT_NEAR(measured, expected, expected * 0.03f) << "rpm " << rpm;
        EXPECT_GT(measured, previous);
        previous = measured;
    }
}

TEST(EngineSoundSynth, SilentAtVolumeZeroAndLouderUnderThrottle) {
    EngineSoundModel noisy = PureTone();
    // Noise is turned on here so that the volume of zero has to silence it as well as the tone.
    noisy.noise = 0.3f;
    noisy.speedNoise = 0.2f;
    EngineSoundSynth muted(noisy);
    muted.SetVolume(0.0f);
    muted.SetRpm(0.7f);
    muted.SetThrottle(1.0f);
    muted.SetSpeed(180.0f);
    EXPECT_EQ(Render(muted, 4096), std::vector<float>(4096, 0.0f));

    EngineSoundSynth idle(noisy);
    EngineSoundSynth loaded(noisy);
    // The throttle is the one setting in which the two synths differ, so the gain in level comes
    // from it.
    loaded.SetThrottle(1.0f);
    const float idleLevel = Rms(Render(idle, 8192));
    EXPECT_GT(idleLevel, 0.01f);
    EXPECT_GT(Rms(Render(loaded, 8192)), idleLevel * 1.5f);
}

TEST(EngineSoundSynth, KeepsItsInputsInRangeAndRepeatsExactly) {
    EngineSoundModel noisy = PureTone();
    noisy.noise = 0.3f;
    EngineSoundSynth first(noisy);
    EngineSoundSynth second(noisy);
    for (EngineSoundSynth* synth : {&first, &second}) {
        synth->SetRpm(3.0f);
        synth->SetThrottle(-2.0f);
        synth->SetGear(3);
    }
    // Inputs are limited to 0 to 1: 3 becomes 1 and -2 becomes 0.
    EXPECT_FLOAT_EQ(first.rpm(), 1.0f);
    EXPECT_FLOAT_EQ(first.throttle(), 0.0f);
    const auto samples = Render(first, 2048);
    // Noise is on, yet the samples must match exactly. Each synth therefore needs its own
    // repeatable noise; a sequence shared by both would have moved on after the first render.
    EXPECT_EQ(samples, Render(second, 2048));
    for (float s : samples) {
        ASSERT_TRUE(std::isfinite(s) && s >= -1.0f && s <= 1.0f) << s;
    }
}

TEST(EngineSoundModel, ReadsItsFileAndNamesTheFieldAtFault) {
    const EngineSoundModel model = EngineSoundModel::FromJson(
        R"({"name": "v8", "cylinders": 8, "idleRpm": 800, "maxRpm": 6500, "harmonics": [1, 0.4]})",
        "44100/v8");
    EXPECT_EQ(model.name, "v8");
    EXPECT_EQ(model.cylinders, 8);
    EXPECT_EQ(model.harmonics, (std::vector<float>{1.0f, 0.4f}));
    EXPECT_EQ(model.sampleRate, 44100) << "unset fields keep their defaults";

    struct Bad {
        const char* json;
        const char* message;
    };
    // Beside wrong types, the cases cover values that must not be quietly adjusted, such as 4.5
    // cylinders, and a rule across two fields, where the error is put on maxRpm. An error in a
    // list names the element, as in harmonics[1].
    for (const Bad& bad :
         {Bad{"{", "not valid JSON"}, Bad{"[]", "must be a JSON object"},
          Bad{R"({"cylinders": 0})", "cylinders"}, Bad{R"({"cylinders": 4.5})", "cylinders"},
          Bad{R"({"idleRpm": 5000, "maxRpm": 4000})", "maxRpm: must be above idleRpm"},
          Bad{R"({"harmonics": []})", "harmonics"}, Bad{R"({"harmonics": [1, -1]})", "harmonics[1]"},
          Bad{R"({"noise": "loud"})", "noise: must be a number"},
          Bad{R"({"loadBrightness": 2})", "loadBrightness"}}) {
        try {
            EngineSoundModel::FromJson(bad.json, "44100/bad");
            ADD_FAILURE() << "accepted " << bad.json;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            // rfind with position 0 matches at the start only, so the message must begin with the
            // address passed to FromJson.
            EXPECT_EQ(message.rfind("44100/bad", 0), 0u) << message;
            EXPECT_NE(message.find(bad.message), std::string::npos) << message;
        }
    }
}

class EngineSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        auto backend = std::make_unique<NullAudioBackend>(kRate, 2);
        // Kept for reading the blocks after AudioSystem takes ownership; it is valid until
        // TearDown resets the audio system.
        output = backend.get();
        AudioSystem::SetBackend(std::move(backend));
    }
    void TearDown() override {
        Engine::Reset();
        AudioSystem::Reset();
    }

    NullAudioBackend* output = nullptr;
};

TEST_F(EngineSoundPlayerTest, PlaysTheLoadedModelThroughTheCarsAudioSource) {
    GameObject* car = GameObject::Create("PlayerCar");
    auto* player = car->AddComponent<EngineSoundPlayer>();
    // There is no synth before a model is loaded, so starting is refused with an exception.
    EXPECT_THROW(player->StartEngine(), std::logic_error);

    player->SetRpm(0.5f);
    player->SetGear(2);
    const std::string file = R"({"name": "i4", "cylinders": 4, "noise": 0})";
    // A view of the string's bytes, not a copy, so file must stay alive and unchanged while bytes
    // is in use.
    const auto* bytes = reinterpret_cast<const std::byte*>(file.data());
    player->LoadModelData({bytes, file.size()}, "44100/i4");
    ASSERT_NE(player->synth(), nullptr);
    EXPECT_FLOAT_EQ(player->synth()->rpm(), 0.5f) << "values set before the model apply to it";
    EXPECT_EQ(player->synth()->gear(), 2);
    // The test adds no AudioSource itself; the one on the car has to be the one the player uses.
    ASSERT_EQ(player->audioSource(), car->GetComponent<AudioSource>());

    player->StartEngine();
    EXPECT_TRUE(player->isRunning());
    AudioSystem::Update(0.1f);
    const auto& block = output->lastBlock();
    // 0.1 seconds at 44100 frames a second is 4410 frames, with two interleaved values each.
    ASSERT_EQ(block.size(), 2u * 4410u);
    EXPECT_GT(Rms(block), 0.01f);
    // Values 100 and 101 are the two channels of frame 50.
    EXPECT_EQ(block[100], block[101]) << "the same sound on both channels";

    player->PauseEngine();
    EXPECT_FALSE(player->isRunning());
    AudioSystem::Update(0.05f);
    // While paused, the output still receives blocks of full length, 2205 frames for 0.05 seconds,
    // filled with silence.
    EXPECT_EQ(output->lastBlock(), std::vector<float>(2u * 2205u, 0.0f));
    player->StartEngine();
    EXPECT_TRUE(player->isRunning());

    // Three bytes cut the JSON off inside its first key, so parsing fails and the error reaches
    // the caller.
    EXPECT_THROW(player->LoadModelData({bytes, 3}, "44100/broken"), std::invalid_argument);
}
