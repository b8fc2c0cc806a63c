/*
 * Gives bounds-checked access to the waypoints of a route and passes each stored reference through
 * the clone map, so copies can be redirected.
 */
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"

#include "engine/core/CloneMap.h"
#include "game/vehicle/ai/KARVO_Waypoint.h"

KARVO_Waypoint* KARVO_AIWaypointsContainer::At(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return waypoints[static_cast<std::size_t>(index)].get();
}

void KARVO_AIWaypointsContainer::RemapReferences(const engine::CloneMap& map) {
    for (auto& waypoint : waypoints) {
        map.Remap(waypoint);
    }
}
