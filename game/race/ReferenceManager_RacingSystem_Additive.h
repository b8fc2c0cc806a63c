#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"
#include "game/race/RaceSceneInterfaces.h"
#include "game/race/RaceScenePartRef.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

class TrackConstants;

// The references of a track's main scene that the race scene's registry takes over when the
// track comes in (without a race scene, as when a track is opened alone, they stay here): checkpoint chains,
// track constants, road guide, drift zones, the drag camera offset, the game-over camera and the nearest
// checkpoint.
class ReferenceManager_RacingSystem_Additive : public Common::ReferenceManager_Base {
public:
    ReferenceManager_RacingSystem_Additive() = default;
    ReferenceManager_RacingSystem_Additive(const ReferenceManager_RacingSystem_Additive& other) = default;

    RaceScenePartRef<ICheckPointChain> checkPointsForDrift;
    engine::WeakRef<InGameSystem::TrackConstants> trackConstants;
    RaceScenePartRef<ICheckPointChain> checkPoints;
    engine::WeakRef<engine::GameObject> roadGuideMeshRenderer;
    engine::WeakRef<engine::GameObject> driftZoneHolder;
    engine::WeakRef<engine::GameObject> dragCameraOffsetSO;
    engine::WeakRef<engine::GameObject> gameOverFinishLineStateDrivenCamera;
    engine::WeakRef<engine::Transform> nearestCheckPoint;

    // Hands the references to the race scene's registry as the track scene comes in.
    void Awake() override;
};

// The references of a track's base scene: the objects hidden on the lowest quality.
class ReferenceManager_RacingSystem_Base_Additive : public Common::ReferenceManager_Base {
public:
    ReferenceManager_RacingSystem_Base_Additive() = default;
    ReferenceManager_RacingSystem_Base_Additive(const ReferenceManager_RacingSystem_Base_Additive& other) =
        default;

    std::vector<engine::WeakRef<engine::GameObject>> hideOnLowGOs;

    const std::vector<engine::WeakRef<engine::GameObject>>& HideOnLowGOs() const { return hideOnLowGOs; }

    // Hands the references to the race scene's registry as the track's base scene comes in.
    void Awake() override;
};

} // namespace Zentavo::InGameSystem
