#include "game/shell/managers/FullScreenUIController.h"

#include "engine/render/Camera.h"

namespace Zentavo::Managers {

FullScreenUIController::FullScreenUIController()
    : UIOnlyCameraRestriction(EventManager::OnFullscreenViewEnabled) {}

void FullScreenUIController::Restrict() {
    if (engine::Camera* camera = engine::Camera::main()) {
        // A camera that is already restricted keeps the mask it had before.
        if (camera->cullingMask != UIOnlyLayer()) {
            originalLayerMask = camera->cullingMask;
        }
        camera->cullingMask = UIOnlyLayer();
    }
}

void FullScreenUIController::Revert() {
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->cullingMask = originalLayerMask;
    }
}

} // namespace Zentavo::Managers
