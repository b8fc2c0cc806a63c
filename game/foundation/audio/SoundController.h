#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

#include <cstdint>

namespace Zentavo::Common {

// One pooled voice of the sound player: an object with an audio source that plays one sound group
// at a time. Each play gets a new generation, so a handle kept from an earlier play can tell that
// the voice has moved on to another sound.
class SoundController final : public engine::Component {
public:
    std::uint64_t generation() const { return playGeneration; }
    bool inUse() const { return busy; }
    engine::AudioSource* source() const { return gameObject()->GetComponent<engine::AudioSource>(); }

private:
    friend class SoundPlayer;

    std::uint64_t playGeneration = 0;
    bool busy = false;
    // Unscaled time at which a sound that does not loop has played out.
    double endsAt = 0.0;
};

// What PlaySound gives back: the voice that plays one sound, for as long as it plays that sound.
// Once the sound ends or is stopped the handle no longer exists: Stop does nothing and
// audioSource() is nullptr, even when the voice already plays another sound.
class SoundControllerHandle {
public:
    SoundControllerHandle() = default;
    SoundControllerHandle(SoundController& controller, std::uint64_t generation)
        : voice(&controller), playGeneration(generation) {}

    bool Exists() const;
    explicit operator bool() const { return Exists(); }
    engine::AudioSource* audioSource() const;
    void Stop() const;

    bool operator==(const SoundControllerHandle&) const = default;

private:
    engine::WeakRef<SoundController> voice;
    std::uint64_t playGeneration = 0;
};

} // namespace Zentavo::Common
