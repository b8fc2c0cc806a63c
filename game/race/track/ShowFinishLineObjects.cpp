/*
 * Raises the show-finish-line event through the event manager when a collider whose object carries
 * the player tag enters, so other cars set nothing off.
 */
#include "game/race/track/ShowFinishLineObjects.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::InGameSystem {

void ShowFinishLineObjects::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(playerTag)) {
        Events::EventManager::ShowFinishLineObjects();
    }
}

} // namespace Zentavo::InGameSystem
