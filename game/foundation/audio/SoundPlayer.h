#pragma once

#include "game/foundation/audio/SoundController.h"
#include "game/foundation/audio/SoundGroup.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string_view>

// The sound player of the interface: plays sound groups at a position through a mixer group on
// pooled voices, and hands back a controller for each sound.
//
// Rules of use:
//   - Voices live under one persistent object and are reused once their sound has played out (a
//     sound that does not loop ends after its clip's length) or is stopped.
//   - A controller names one play of one sound; it stops existing when that sound ends, so keeping
//     one past its sound never touches the voice's next sound.
//   - Mixer groups are found by name in the game's mixer (SetMixer); without a mixer, or for a name
//     it lacks, a sound plays straight to the output.

namespace Zentavo::Common {

// The static sound player; see the banner above.
class SoundPlayer {
public:
    static SoundControllerHandle Play(const SoundGroup& sound, engine::Vector3 position,
                                      const std::shared_ptr<engine::AudioMixerGroup>& mixer);

    static void SetMixer(std::shared_ptr<engine::AudioMixer> mixer);
    static const std::shared_ptr<engine::AudioMixer>& mixer();
    // nullptr for an empty name, a missing mixer or a name the mixer lacks.
    static std::shared_ptr<engine::AudioMixerGroup> FindMixerGroup(std::string_view groupName);

    // The tone standing for a sound's clip, made once per clip name.
    static std::shared_ptr<engine::AudioClip> ClipFor(const SoundGroup& sound);

    // Voices playing now.
    static int activeVoices();
    // Returns every voice whose sound has ended to the pool; the frame loop does this each frame.
    static void RecycleFinished();
    // Stops every sound and forgets the pool and the clips (the engine's reset does this).
    static void Reset();

private:
    friend class SoundControllerHandle;
    static void StopVoice(SoundController& controller);
};

} // namespace Zentavo::Common
