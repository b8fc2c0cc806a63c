#pragma once

#include "game/foundation/common/CarEnums.h"

#include <optional>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

// What the track's gadgets ask of the race being run, through the race scene's registry; a track
// opened without a race scene gets no answer.
class TrackRaceQueries {
public:
    static std::optional<Common::RaceType> ActiveRaceType();
    // The spawned opponent the race's objective names, nullptr when there is none.
    static engine::Transform* OpponentTransform();
};

} // namespace Zentavo::InGameSystem
