#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

class GameOverBlurCameraSetter;

// The loaded track's fixed points as the race set-up needs them: where the player's and the
// opponents' cars stand at the start, and the route the opponents drive. The track has at least
// one player spawn and at least as many opponent spawns as its races have opponents.
class TrackConstants : public engine::MonoBehaviour {
public:
    TrackConstants() = default;
    TrackConstants(const TrackConstants& other) = default;

    std::vector<engine::WeakRef<engine::Transform>> playerSpawnPosition;
    std::vector<engine::WeakRef<engine::Transform>> aiSpawnPositions;
    engine::WeakRef<engine::Transform> wayPointController;
    // Where the finished car stands for the game-over screen's photo, and that screen's view.
    engine::WeakRef<engine::Transform> gameOverCarSnapshotPosition;
    engine::WeakRef<GameOverBlurCameraSetter> gameOverBlurBlurCameraSetter;

    // The player's spawn for a track's spawn index, wrapping round the list; nullptr without spawns.
    engine::Transform* PlayerSpawnFor(int playerSpawnIndex) const;
    // nullptr when the track has no spawn at that index.
    engine::Transform* AISpawnAt(int index) const;
};

} // namespace Zentavo::InGameSystem
