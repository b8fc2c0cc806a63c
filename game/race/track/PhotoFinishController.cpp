/*
 * Raises the photo-finish enter and exit events for the player's car. An entry counts if
 * isAlwaysEnable is set or PhotoFinishAIController reports the opponent inside. _isTriggered pairs
 * the two events: no second enter comes before an exit, and no exit without an enter.
 */
#include "game/race/track/PhotoFinishController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/track/PhotoFinishAIController.h"

namespace Zentavo::InGameSystem {

void PhotoFinishController::OnTriggerEnter(engine::Collider& other) {
    if (_isTriggered || !other.gameObject()->CompareTag(playerTag)) {
        return;
    }
    const PhotoFinishAIController* opponentWatch = photoFinishAIController.get();
    // Tested only as a player collider enters; an opponent arriving later does not start it by
    // itself. Without a live watcher, only isAlwaysEnable can.
    if (isAlwaysEnable || (opponentWatch != nullptr && opponentWatch->IsOpponentAIIsInFinishLine())) {
        _isTriggered = true;
        Events::EventManager::PhotoFinishAreaEnter();
    }
}

void PhotoFinishController::OnTriggerExit(engine::Collider& other) {
    if (_isTriggered && other.gameObject()->CompareTag(playerTag)) {
        _isTriggered = false;
        Events::EventManager::PhotoFinishAreaExit();
    }
}

void PhotoFinishController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(photoFinishAIController);
}

} // namespace Zentavo::InGameSystem
