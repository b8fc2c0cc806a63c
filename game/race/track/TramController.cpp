/*
 * Deactivates its own game object on waking when the active race type is drag, and otherwise
 * leaves it alone.
 */
#include "game/race/track/TramController.h"

#include "engine/core/GameObject.h"
#include "game/race/track/TrackRaceQueries.h"

namespace Zentavo::InGameSystem {

void TramController::Awake() {
    HideTramForDragRace();
}

void TramController::HideTramForDragRace() {
    if (TrackRaceQueries::ActiveRaceType() == Common::RaceType::DRAG) {
        gameObject()->SetActive(false);
    }
}

} // namespace Zentavo::InGameSystem
