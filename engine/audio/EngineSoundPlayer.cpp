/*
 * Keeps the latest values the game has set and passes them to a synthesiser that plays as the
 * generator of the object's AudioSource. Each setter stores its value and calls Apply, which does
 * nothing until there is a synthesiser. A model has to be loaded before StartEngine.
 */
#include "engine/audio/EngineSoundPlayer.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

namespace engine {

// The copy gets its own synthesiser, since a shared one would have its phase moved on by two
// sources. The source reference is not copied, so the copy looks on its own object.
EngineSoundPlayer::EngineSoundPlayer(const EngineSoundPlayer& other)
    : Behaviour(other), values(other.values) {
    if (other.synthesiser != nullptr) {
        synthesiser = std::make_shared<EngineSoundSynth>(other.synthesiser->model());
    }
}

void EngineSoundPlayer::LoadModelData(std::span<const std::byte> bytes, std::string_view source) {
    LoadModel(EngineSoundModel::FromBytes(bytes, source));
}

void EngineSoundPlayer::LoadModel(const EngineSoundModel& model) {
    synthesiser = std::make_shared<EngineSoundSynth>(model);
    // Done before the source gets the synthesiser, so its first block starts from these values
    // instead of gliding towards them.
    Apply();
    if (AudioSource* output = audioSource()) {
        output->SetGenerator(synthesiser);
    }
}

void EngineSoundPlayer::StartEngine() {
    if (synthesiser == nullptr) {
        throw std::logic_error("the engine sound cannot start without an engine model");
    }
    AudioSource* output = audioSource();
    if (output == nullptr) {
        throw std::logic_error("the engine sound player has no object to play on");
    }
    // Set again here because loading may have happened before there was an object to play on.
    output->SetGenerator(synthesiser);
    // A paused source also reports isPlaying, so the pause has to be tested first or the engine
    // would stay silent.
    if (output->isPaused()) {
        output->UnPause();
    } else if (!output->isPlaying()) {
        output->Play();
    }
}

void EngineSoundPlayer::PauseEngine() {
    // Reads the reference directly, because audioSource() could add a component just to pause it.
    if (AudioSource* output = source.get()) {
        output->Pause();
    }
}

bool EngineSoundPlayer::isRunning() const {
    const AudioSource* output = source.get();
    return output != nullptr && output->isPlaying() && !output->isPaused();
}

void EngineSoundPlayer::SetThrottle(float throttle) {
    values.throttle = throttle;
    Apply();
}

void EngineSoundPlayer::SetRpm(float normalizedRpm) {
    values.rpm = normalizedRpm;
    Apply();
}

void EngineSoundPlayer::SetGear(int gear) {
    values.gear = gear;
    Apply();
}

void EngineSoundPlayer::SetVelocity(float kilometresPerHour) {
    values.velocity = kilometresPerHour;
    Apply();
}

void EngineSoundPlayer::SetVolume(float volume) {
    values.volume = volume;
    Apply();
}

void EngineSoundPlayer::SetPitch(float pitch) {
    values.pitch = pitch;
    Apply();
}

AudioSource* EngineSoundPlayer::audioSource() {
    if (AudioSource* output = source.get()) {
        return output;
    }
    GameObject* owner = gameObject();
    if (owner == nullptr) {
        return nullptr;
    }
    AudioSource* output = owner->GetComponent<AudioSource>();
    if (output == nullptr) {
        output = owner->AddComponent<AudioSource>();
    }
    source = output;
    return output;
}

// All six values are sent on every change. Resending an unchanged gear is harmless, as the
// synthesiser starts a dip only when the gear differs.
void EngineSoundPlayer::Apply() const {
    if (synthesiser == nullptr) {
        return;
    }
    synthesiser->SetThrottle(values.throttle);
    synthesiser->SetRpm(values.rpm);
    synthesiser->SetGear(values.gear);
    synthesiser->SetSpeed(values.velocity);
    synthesiser->SetVolume(values.volume);
    synthesiser->SetPitch(values.pitch);
}

} // namespace engine
