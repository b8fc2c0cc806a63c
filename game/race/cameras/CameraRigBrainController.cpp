/*
 * Steps the camera brain by hand, and only while it is enabled and in manual mode; in another mode
 * the call leaves the brain alone.
 */
#include "game/race/cameras/CameraRigBrainController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/CloneMap.h"

namespace Zentavo::InGameSystem {

void CameraRigBrainController::LateUpdateInit() {
    engine::CameraBrain* brain = cameraRigBrain.get();
    if (brain != nullptr && brain->isActiveAndEnabled() &&
        brain->updateMethod == engine::CameraBrain::UpdateMethod::Manual) {
        brain->ManualUpdate();
    }
}

void CameraRigBrainController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cameraRigBrain);
}

} // namespace Zentavo::InGameSystem
