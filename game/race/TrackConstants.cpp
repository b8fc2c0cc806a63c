#include "game/race/TrackConstants.h"

#include "engine/core/Transform.h"

namespace Zentavo::InGameSystem {

engine::Transform* TrackConstants::PlayerSpawnFor(int playerSpawnIndex) const {
    if (playerSpawnPosition.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(playerSpawnPosition.size());
    // A negative index from the data wraps the same way as one past the end.
    const int index = ((playerSpawnIndex % count) + count) % count;
    return playerSpawnPosition[static_cast<std::size_t>(index)].get();
}

engine::Transform* TrackConstants::AISpawnAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= aiSpawnPositions.size()) {
        return nullptr;
    }
    return aiSpawnPositions[static_cast<std::size_t>(index)].get();
}

} // namespace Zentavo::InGameSystem
