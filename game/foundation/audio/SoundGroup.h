#pragma once

#include "engine/reflect/Describer.h"

#include <string>

namespace Zentavo::Common {

// One sound of the interface or the race as designers set it: the clip to play and how. The game
// ships no recorded clips; a clip is a short tone of the given length and pitch made once per clip
// name, so every sound has its own voice and length.
struct SoundGroup {
    std::string clip;
    // Seconds the clip lasts.
    float length = 0.25f;
    // The tone's frequency in Hz.
    float frequency = 660.0f;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    static void Describe(engine::reflect::Describer<SoundGroup>& d) {
        d.Field("clip", "", &SoundGroup::clip);
        d.Field("length", "", &SoundGroup::length).Default(0.25f);
        d.Field("frequency", "", &SoundGroup::frequency).Default(660.0f);
        d.Field("volume", "", &SoundGroup::volume).Default(1.0f);
        d.Field("pitch", "", &SoundGroup::pitch).Default(1.0f);
        d.Field("loop", "", &SoundGroup::loop);
    }
};

} // namespace Zentavo::Common
