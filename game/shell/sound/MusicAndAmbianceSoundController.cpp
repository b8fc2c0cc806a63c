/*
 * Looks up the sound manager on the global reference object and passes it this scene's music and
 * ambiance. If the reference object or the manager is absent, the request is dropped and not tried
 * again.
 */
#include "game/shell/sound/MusicAndAmbianceSoundController.h"

#include "engine/core/GameObject.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/sound/GeneralSoundAndMusicManager.h"

namespace Zentavo::Managers {

void MusicAndAmbianceSoundController::Start() {
    ReferenceManager_Global* references = ReferenceManager_Global::Instance();
    if (references == nullptr || references->gameObject() == nullptr) {
        return;
    }
    if (auto* sound = references->gameObject()->GetComponent<GeneralSoundAndMusicManager>()) {
        sound->PlayMusicAndAmbiance(music, ambiance);
    }
}

} // namespace Zentavo::Managers
