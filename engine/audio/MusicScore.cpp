/*
 * Turns score JSON into a mono clip in three steps. ReadScore checks the text's values and fills a
 * Score, Synthesise works out the note lengths and writes the samples chord after chord, and Tone
 * gives the value of one note at one moment. LoadContentMusic only finds and reads the file, then
 * hands its text to Synthesise and logs the reason if no clip comes back.
 */
#include "engine/audio/MusicScore.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Json.h"
#include "engine/storage/FileWriter.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

namespace engine {

namespace {

using reflect::Json;

// The values here are the defaults for keys a score leaves out; chords has none, so a score
// without them is refused.
struct Score {
    double bpm = 96.0;
    int root = 57;
    int beatsPerChord = 4;
    double volume = 0.25;
    std::vector<std::vector<int>> chords;
};

// Every refusal must set why: Synthesise ignores the returned bool and takes an empty why as
// success.
bool ReadScore(const Json& json, Score& score, std::string& why) {
    if (!json.is_object()) {
        why = "a score must be an object";
        return false;
    }
    score.bpm = json.value("bpm", score.bpm);
    score.root = json.value("root", score.root);
    score.beatsPerChord = json.value("beatsPerChord", score.beatsPerChord);
    score.volume = json.value("volume", score.volume);
    if (score.bpm < 40.0 || score.bpm > 240.0 || score.root < 24 || score.root > 96 ||
        score.beatsPerChord < 1 || score.beatsPerChord > 16 || score.volume < 0.0 || score.volume > 1.0) {
        why = "bpm, root, beatsPerChord or volume is out of range";
        return false;
    }
    const auto chords = json.find("chords");
    if (chords == json.end() || !chords->is_array() || chords->empty() || chords->size() > 16) {
        why = "\"chords\" must list 1 to 16 chords";
        return false;
    }
    for (const Json& chord : *chords) {
        if (!chord.is_array() || chord.empty() || chord.size() > 6) {
            why = "each chord must list 1 to 6 notes";
            return false;
        }
        std::vector<int> notes;
        for (const Json& note : chord) {
            if (!note.is_number_integer() || note.get<int>() < -24 || note.get<int>() > 24) {
                why = "a note must be a whole number of semitones from -24 to 24";
                return false;
            }
            notes.push_back(note.get<int>());
        }
        score.chords.push_back(std::move(notes));
    }
    return true;
}

// A soft tone: a sine with a little of its octave, plucked (quick rise, long fall).
float Tone(double frequency, double t, double length) {
    // The 10 ms rise starts each note at zero, which avoids a click.
    const double rise = std::min(1.0, t / 0.01);
    // The fall depends on the note's length, so at any tempo a note ends at about 5% (e to the -3)
    // of its level.
    const double fall = std::exp(-3.0 * t / length);
    const double phase = 2.0 * std::numbers::pi * frequency * t;
    // The weights add up to 1, so a tone stays within -1..1 and the score's volume is the upper
    // limit of the clip.
    return static_cast<float>(rise * fall * (0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase)));
}

} // namespace

std::shared_ptr<AudioClip> MusicScore::Synthesise(std::string_view scoreJson, const std::string& clipName,
                                                  std::string* error) {
    Score score;
    std::string why;
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const Json json = Json::parse(scoreJson, nullptr, false);
    if (json.is_discarded()) {
        why = "not JSON";
    } else {
        ReadScore(json, score, why);
    }
    if (!why.empty()) {
        if (error != nullptr) {
            *error = why;
        }
        return nullptr;
    }
    const double noteSeconds = 30.0 / score.bpm; // eighth notes
    // The fraction of a frame is dropped: at 96 bpm a note lasts 0.3125 s, which is 6890 frames.
    // The buffer size and the fill loop both use this whole number, so the samples exactly fill
    // the buffer.
    const int noteFrames = static_cast<int>(noteSeconds * SampleRate);
    const int notesPerChord = score.beatsPerChord * 2;
    const int frames = noteFrames * notesPerChord * static_cast<int>(score.chords.size());
    std::vector<float> samples(static_cast<std::size_t>(frames));
    std::size_t at = 0;
    for (const std::vector<int>& chord : score.chords) {
        for (int n = 0; n < notesPerChord; ++n) {
            // The chord's notes repeat until its time is up: with 4 beats, three notes play as 0 1
            // 2 0 1 2 0 1.
            const int midi = score.root + chord[static_cast<std::size_t>(n) % chord.size()];
            // MIDI note 69 is 440 Hz and 12 semitones double the frequency, so note 57 gives 220
            // Hz.
            const double frequency = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
            for (int f = 0; f < noteFrames; ++f) {
                samples[at++] = static_cast<float>(score.volume) *
                                Tone(frequency, static_cast<double>(f) / SampleRate, noteSeconds);
            }
        }
    }
    auto clip = AudioClip::Create(clipName, frames, 1, SampleRate);
    clip->SetData(samples, 0);
    return clip;
}

std::shared_ptr<AudioClip> MusicScore::LoadContentMusic(const std::string& address) {
    // The address becomes part of a file path, so it is checked before the path is built.
    if (!FileWriter::IsSafeRelativePath(address)) {
        Debug::LogError("Music: \"" + address + "\" is not a content address");
        return nullptr;
    }
    const std::string path = Application::contentPath() + "/audio/" + address + ".json";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogError("Music: no score at " + path);
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = Synthesise(text, address, &error);
    if (clip == nullptr) {
        Debug::LogError("Music: " + path + ": " + error);
    }
    return clip;
}

} // namespace engine
