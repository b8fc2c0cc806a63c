/*
 * Measures how much of a sine gets through the low-pass and high-pass filters, then checks that an
 * AudioSource applies the filters on its own object. The first test calls Process directly, block
 * by block, and compares levels. The second mixes a constant generator through the source, so the
 * last sample of a block reads directly as the gain.
 */
#include "engine/audio/AudioGenerator.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 48000;

// A second of a sine at that frequency on two channels, through the filter; the RMS of the last half
// (past the filter's settling) against the input's.
template <class Filter> float Passed(float cutoff, float frequency, float q) {
    // Clears the objects of the previous measurement, so each call works with a new filter that
    // has no leftover state.
    Engine::Reset();
    Filter* filter = GameObject::Create("Filter")->AddComponent<Filter>();
    filter->cutoffFrequency = cutoff;
    filter->resonanceQ = q;
    std::vector<float> block(static_cast<std::size_t>(kRate) * 2);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // i / 2 is a whole-number frame index, so both channels of a frame get the same sample: i
        // = 4 and i = 5 both give t = 2 / 48000.
        const float t = static_cast<float>(i / 2) / kRate;
        block[i] = std::sin(2.0f * std::numbers::pi_v<float> * frequency * t);
    }
    // In blocks of 512 frames, as the mixer hands them over.
    for (std::size_t start = 0; start < block.size(); start += 1024) {
        // The last block is shorter: 96000 values make 93 full blocks and one of 768. The same
        // filter takes them all, so its state has to carry over from block to block.
        const std::size_t size = std::min<std::size_t>(1024, block.size() - start);
        filter->Process(std::span<float>(block).subspan(start, size), 2, kRate);
    }
    double sum = 0.0;
    // Starts at value 48000, half a second in. The remaining half second holds whole cycles of the
    // tested frequencies, for example 50 at 100 Hz, so no partial cycle skews the level.
    for (std::size_t i = block.size() / 2; i < block.size(); ++i) {
        sum += static_cast<double>(block[i]) * block[i];
    }
    const double rms = std::sqrt(sum / static_cast<double>(block.size() / 2));
    // A sine of amplitude 1 has an RMS of 1 / sqrt(2), so dividing by it gives the gain: 0.5 means
    // half the amplitude passed.
    return static_cast<float>(rms / (1.0 / std::numbers::sqrt2));
}

TEST(AudioFilter, EachKindPassesItsSideOfTheCutOffAndQuietensTheOther) {
    struct Case {
        const char* what;
        float (*passed)(float, float, float);
        float q;
        float frequency;
        float low;
        float high;
    };
    // At the cut-off the expected gain equals the resonance: 0.5 gives about 0.5 and 2 gives about
    // 2. Ten times past it at most 0.05 may remain, which a first-order filter, passing about 0.1,
    // would not meet.
    const Case cases[] = {
        {"low-pass, far below", &Passed<AudioLowPassFilter>, 1.0f, 100.0f, 0.95f, 1.05f},
        {"low-pass, at the cut-off: the resonance", &Passed<AudioLowPassFilter>, 0.5f, 1000.0f, 0.45f, 0.55f},
        {"low-pass, at the cut-off, ringing", &Passed<AudioLowPassFilter>, 2.0f, 1000.0f, 1.9f, 2.1f},
        {"low-pass, far above", &Passed<AudioLowPassFilter>, 1.0f, 10000.0f, 0.0f, 0.05f},
        {"high-pass, far above", &Passed<AudioHighPassFilter>, 1.0f, 10000.0f, 0.95f, 1.05f},
        {"high-pass, at the cut-off: the resonance", &Passed<AudioHighPassFilter>, 0.5f, 1000.0f, 0.45f,
         0.55f},
        {"high-pass, far below", &Passed<AudioHighPassFilter>, 1.0f, 100.0f, 0.0f, 0.05f},
    };
    for (const Case& c : cases) {
        const float passed = c.passed(1000.0f, c.frequency, c.q);
        EXPECT_GE(passed, c.low) << c.what;
        EXPECT_LE(passed, c.high) << c.what;
    }
    Engine::Reset();
}

class Level final : public AudioGenerator {
public:
    void Render(std::span<float> interleaved, int, int) override {
        std::fill(interleaved.begin(), interleaved.end(), 0.5f);
    }
};

TEST(AudioFilter, ASourceSoundsThroughTheEnabledFiltersOfItsObject) {
    Engine::Reset();
    AudioSource* source = GameObject::Create("Hum")->AddComponent<AudioSource>();
    source->SetGenerator(std::make_shared<Level>());
    source->Play();
    std::vector<float> scratch;
    const auto last = [&] {
        // Starts from zeros, so a source that adds nothing reads as 0. The block lasts 0.1
        // seconds, long enough at a 200 Hz cut-off for the filter to settle before the last
        // sample.
        std::vector<float> block(4800, 0.0f);
        source->MixInto(block, 1, kRate, scratch);
        return block.back();
    };
    EXPECT_FLOAT_EQ(last(), 0.5f);

    // A steady level is no sound to a high-pass filter: it dies away.
    auto* filter = source->gameObject()->AddComponent<AudioHighPassFilter>();
    filter->cutoffFrequency = 200.0f;
    EXPECT_NEAR(last(), 0.0f, 1e-3f);

    // The source was not restarted, so the filter must drop out between one block and the next.
    filter->SetEnabled(false);
    EXPECT_FLOAT_EQ(last(), 0.5f) << "a disabled filter is left out";
    Engine::Reset();
}

} // namespace
