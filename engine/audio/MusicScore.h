#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>

// Music written as a score instead of recorded: a short loop of chords, each played as a soft
// arpeggio, made into a clip when it is loaded. A score file is JSON:
//
//     { "bpm": 96, "root": 57, "beatsPerChord": 4, "chords": [[0, 4, 7], [5, 9, 12]], "volume": 0.25 }
//
// root is a MIDI note number (57 is the A below middle C), chords list semitones above the root,
// every beat plays the chord's notes in turn as eighth notes. bpm 40..240, 1..16 chords of 1..6
// notes, semitones -24..24, volume 0..1. A score outside these bounds is refused with the reason.

namespace engine {

// Turns scores into clips; see the banner above.
class MusicScore {
public:
    static constexpr int SampleRate = 22050;

    // nullptr, with the reason in `error`, for a text that is not a valid score.
    static std::shared_ptr<AudioClip> Synthesise(std::string_view scoreJson, const std::string& clipName,
                                                 std::string* error);
    // The score content/audio/<address>.json as a clip; nullptr (reason logged) when it is missing
    // or invalid, or the address is not a plain relative path.
    static std::shared_ptr<AudioClip> LoadContentMusic(const std::string& address);
};

} // namespace engine
