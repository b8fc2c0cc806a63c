/*
 * Takes over the references that the track scenes' objects carry and publishes the registry
 * through one static instance. AwakeInit has to run before those objects wake, because they look
 * the registry up in their own Awake.
 */
#include "game/race/ReferenceManager_RacingSystem.h"

#include "game/race/ReferenceManager_RacingSystem_Additive.h"
#include "game/race/TrackConstants.h"

namespace Zentavo::InGameSystem {

void ReferenceManager_RacingSystem::AwakeInit() {
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

void ReferenceManager_RacingSystem::Awake() {
    AwakeInit();
}

// Each assignment overwrites, so a reference left empty in the additive object also empties the
// matching field here.
void ReferenceManager_RacingSystem::FillFromAdditive(const ReferenceManager_RacingSystem_Additive& additive) {
    checkPointCollidersForDrift = additive.checkPointsForDrift;
    trackConstants = additive.trackConstants;
    standardCheckPointColliders = additive.checkPoints;
    roadGuideMeshRenderer = additive.roadGuideMeshRenderer;
    driftZoneHolder = additive.driftZoneHolder;
    dragCameraOffsetSO = additive.dragCameraOffsetSO;
    nearestCheckPoint = additive.nearestCheckPoint;
    gameOverFinishLineStateDrivenCamera = additive.gameOverFinishLineStateDrivenCamera;
}

void ReferenceManager_RacingSystem::FillFromBaseAdditive(
    const ReferenceManager_RacingSystem_Base_Additive& baseAdditive) {
    hideOnLowComponents = baseAdditive.HideOnLowGOs();
}

} // namespace Zentavo::InGameSystem
