/*
 * Raises and clears the one static material-change event; every caller shares its list of
 * listeners, so ClearAllListeners drops them for the whole program.
 */
#include "game/race/track/TrackSpecificEventManager.h"

namespace Zentavo::TrackSpecific {

void EventManager::ChangeMaterial(SwitchType switchType, const std::vector<int>& groupIndexes,
                                  int materialIndexToChange, Direction direction) {
    OnChangeMaterial.Raise(switchType, groupIndexes, materialIndexToChange, direction);
}

void EventManager::ClearAllListeners() {
    OnChangeMaterial.Clear();
}

} // namespace Zentavo::TrackSpecific
