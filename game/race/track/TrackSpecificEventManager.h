#pragma once

#include "game/foundation/events/GuardedEvent.h"

#include <cstdint>
#include <vector>

namespace Zentavo::TrackSpecific {

// What a material gate switches: the digital tunnel signs or the road arrows.
enum class SwitchType : std::int32_t { TUNNEL_DIGITAL = 0, ROAD_ARROW = 1 };

// Which way a switched board points.
enum class Direction : std::int32_t { LEFT = 0, RIGHT = 1, NOT_SET = 2 };

// The track scenery's own hub: gates tell the boards of a switch type which groups to turn.
class EventManager {
public:
    static inline Common::GuardedEvent<EventManager, SwitchType, const std::vector<int>&, int, Direction>
        OnChangeMaterial;

    static void ChangeMaterial(SwitchType switchType, const std::vector<int>& groupIndexes,
                               int materialIndexToChange, Direction direction);

    static void ClearAllListeners();
};

} // namespace Zentavo::TrackSpecific
