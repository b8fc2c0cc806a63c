/*
 * Checks a handle against its voice by generation, so that reading the source or stopping acts on
 * the voice only while it still plays the sound the handle was made for.
 */
#include "game/foundation/audio/SoundController.h"

#include "game/foundation/audio/SoundPlayer.h"

#include "engine/core/GameObject.h"

namespace Zentavo::Common {

bool SoundControllerHandle::Exists() const {
    const SoundController* controller = voice.get();
    return controller != nullptr && controller->inUse() && controller->generation() == playGeneration;
}

engine::AudioSource* SoundControllerHandle::audioSource() const {
    return Exists() ? voice->source() : nullptr;
}

void SoundControllerHandle::Stop() const {
    if (Exists()) {
        SoundPlayer::StopVoice(*voice.get());
    }
}

} // namespace Zentavo::Common
