// Music written as scores: a valid score becomes a loop of eighth notes, a bad one is refused with
// its reason, and every score in the content folder is valid.

#include "engine/audio/MusicScore.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

using engine::MusicScore;

TEST(MusicScoreTest, AScoreBecomesALoopOfEighthNotes) {
    std::string error;
    const auto clip = MusicScore::Synthesise(R"({"bpm": 120, "root": 57, "beatsPerChord": 2,
                                               "chords": [[0, 4, 7], [5, 9]], "volume": 0.5})",
                                             "Test", &error);
    ASSERT_NE(clip, nullptr) << error;
    // Two chords of two beats, two eighths a beat, a quarter second each at 120 beats a minute.
    const int noteFrames = MusicScore::SampleRate / 4;
    EXPECT_EQ(clip->samples(), 2 * 2 * 2 * noteFrames);
    EXPECT_EQ(clip->channels(), 1);
    float loudest = 0.0f;
    for (int f = 0; f < clip->samples(); ++f) {
        loudest = std::max(loudest, std::abs(clip->Sample(f, 0)));
    }
    EXPECT_GT(loudest, 0.1f);
    EXPECT_LE(loudest, 0.5f) << "never louder than its volume";
}

TEST(MusicScoreTest, ABadScoreIsRefusedWithItsReason) {
    const char* bad[] = {
        "not json",
        R"([1, 2])",
        R"({"bpm": 10, "chords": [[0]]})",
        R"({"chords": []})",
        R"({"chords": [[0, 40]]})",
        R"({"chords": [[0.5]]})",
        R"({"volume": 2, "chords": [[0]]})",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_EQ(MusicScore::Synthesise(text, "Bad", &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(MusicScoreTest, EveryContentScoreIsValid) {
    const std::filesystem::path folder = engine::Application::contentPath() + "/audio";
    int scores = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string address =
            std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
        EXPECT_NE(MusicScore::LoadContentMusic(address), nullptr) << address;
        ++scores;
    }
    EXPECT_GT(scores, 0);
    EXPECT_EQ(MusicScore::LoadContentMusic("../resources/MusicAndAmbiance_SO"), nullptr);
}

} // namespace
