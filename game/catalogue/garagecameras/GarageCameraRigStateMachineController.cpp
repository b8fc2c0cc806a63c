/*
 * Pairs the rig's child cameras with the parking spots by index. AwakeInit must run first, or
 * StartInit finds no rig and does nothing.
 */
#include "game/catalogue/garagecameras/GarageCameraRigStateMachineController.h"

#include "game/catalogue/garagecameras/GarageLiveCamera.h"

namespace Zentavo::CarSystem {

void GarageCameraRigStateMachineController::AwakeInit() {
    cameraRigStateDrivenCamera = GetComponent<engine::StateDrivenCamera>();
}

void GarageCameraRigStateMachineController::StartInit(const std::vector<engine::Transform*>& spots) {
    const engine::StateDrivenCamera* rig = cameraRigStateDrivenCamera.get();
    if (rig == nullptr) {
        return;
    }
    const std::vector<engine::VirtualCamera*> children = rig->ChildCameras();
    for (std::size_t i = 0; i < children.size() && i < spots.size(); ++i) {
        // A child that is not an orbit camera still uses up its index: with such a child at 1,
        // spot 1 gets no camera and child 2 is paired with spot 2.
        if (GarageLiveCamera::IsOrbitCamera(children[i])) {
            children[i]->SetFollow(spots[i]);
            children[i]->SetLookAt(spots[i]);
        }
    }
}

} // namespace Zentavo::CarSystem
