/*
 * Keeps a flag that says whether the opponent's car is inside the trigger, for
 * PhotoFinishController to read when the player enters. Both callbacks filter colliders through
 * IsOpponent, which finds the opponent once and remembers it.
 */
#include "game/race/track/PhotoFinishAIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/race/track/TrackRaceQueries.h"

namespace Zentavo::InGameSystem {

bool PhotoFinishAIController::IsOpponent(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(aiCarTag)) {
        return false;
    }
    // The lookup waits for the first collider with the AI tag and is tried once, even if it finds
    // nothing. A reference that is already set is used as it is.
    if (!opponentLookedUp && opponentAICarTransform.get() == nullptr) {
        opponentLookedUp = true;
        opponentAICarTransform = TrackRaceQueries::OpponentTransform();
    }
    const engine::Transform* opponent = opponentAICarTransform.get();
    // Comparing the root lets a collider deep in the car's hierarchy count as the car.
    return opponent != nullptr && other.transform()->root() == opponent;
}

void PhotoFinishAIController::OnTriggerEnter(engine::Collider& other) {
    if (IsOpponent(other)) {
        isOpponentInside = true;
    }
}

void PhotoFinishAIController::OnTriggerExit(engine::Collider& other) {
    if (IsOpponent(other)) {
        isOpponentInside = false;
    }
}

} // namespace Zentavo::InGameSystem
