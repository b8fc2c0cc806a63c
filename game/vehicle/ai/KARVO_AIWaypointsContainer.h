#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <vector>

class KARVO_Waypoint;

// A track's AI route: its waypoints in driving order. The last one leads back to the first.
class KARVO_AIWaypointsContainer : public engine::Component {
public:
    KARVO_AIWaypointsContainer() = default;
    KARVO_AIWaypointsContainer(const KARVO_AIWaypointsContainer& other) = default;

    std::vector<engine::WeakRef<KARVO_Waypoint>> waypoints;

    // The waypoint at index, or nullptr when the index is out of the list or the waypoint is gone.
    KARVO_Waypoint* At(int index) const;
    int Count() const { return static_cast<int>(waypoints.size()); }

    void RemapReferences(const engine::CloneMap& map) override;
};
