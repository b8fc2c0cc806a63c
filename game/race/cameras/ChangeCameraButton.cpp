/*
 * Passes a button press on as the ChangeCamera event and keeps no state.
 */
#include "game/race/cameras/ChangeCameraButton.h"

#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::InGameSystem {

void ChangeCameraButton::ChangeCamera() {
    Events::EventManager::ChangeCamera();
}

} // namespace Zentavo::InGameSystem
