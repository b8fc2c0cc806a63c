#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/Behaviour.h"
#include "engine/core/WeakRef.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

// The engine-sound player of a car: loads an engine model, runs an EngineSoundSynth on the
// object's AudioSource (added when the object has none) and passes on the six values the game
// feeds it every frame. Values set before a model is loaded are kept and apply once it is.
class EngineSoundPlayer : public Behaviour {
public:
    EngineSoundPlayer() = default;
    // Copies the model and the values, not the running state.
    EngineSoundPlayer(const EngineSoundPlayer& other);

    // Throws std::invalid_argument for data that is not an engine model.
    void LoadModelData(std::span<const std::byte> bytes, std::string_view source = {});
    void LoadModel(const EngineSoundModel& model);
    bool hasModel() const { return synthesiser != nullptr; }

    // Throws std::logic_error when no model is loaded.
    void StartEngine();
    void PauseEngine();
    bool isRunning() const;

    void SetThrottle(float throttle);
    void SetRpm(float normalizedRpm);
    void SetGear(int gear);
    void SetVelocity(float kilometresPerHour);
    void SetVolume(float volume);
    void SetPitch(float pitch);

    // The source the sound plays through; nullptr only when the player has no object.
    AudioSource* audioSource();
    // nullptr until a model is loaded.
    EngineSoundSynth* synth() const { return synthesiser.get(); }

private:
    struct Values {
        float throttle = 0.0f;
        float rpm = 0.0f;
        int gear = 0;
        float velocity = 0.0f;
        float volume = 1.0f;
        float pitch = 1.0f;
    };

    void Apply() const;

    Values values;
    std::shared_ptr<EngineSoundSynth> synthesiser;
    WeakRef<AudioSource> source;
};

} // namespace engine
