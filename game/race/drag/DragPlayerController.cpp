#include "game/race/drag/DragPlayerController.h"

#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::InGameSystem {

void DragPlayerController::SendGearShiftEvent(Common::ShiftQuality quality) {
    Events::EventManager::DragShiftQuality(static_cast<int>(quality));
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    if (Common::AudioPlayerRace_SO* audio = registry != nullptr ? registry->AudioPlayerRace_SO() : nullptr) {
        audio->PlayGearUp(quality);
    }
}

} // namespace Zentavo::InGameSystem
