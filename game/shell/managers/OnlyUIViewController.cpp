/*
 * Restricts the enabled secondary cameras to the UI layer, noting each one's mask first, and puts
 * the masks back on revert.
 */
#include "game/shell/managers/OnlyUIViewController.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Zentavo::Managers {

OnlyUIViewController::OnlyUIViewController() : UIOnlyCameraRestriction(EventManager::OnOnlyUIViewEnabled) {}

void OnlyUIViewController::Restrict() {
    const engine::Camera* mainCamera = engine::Camera::main();
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera == mainCamera || !camera->isActiveAndEnabled()) {
            continue;
        }
        const bool recorded =
            std::any_of(cameraLayers.begin(), cameraLayers.end(),
                        [camera](const auto& entry) { return entry.first.get() == camera; });
        // Restrict can run again after a scene change while a view is open. Recording a camera
        // twice would store the UI mask as its own.
        if (!recorded) {
            cameraLayers.emplace_back(camera, camera->cullingMask);
        }
        camera->cullingMask = UIOnlyLayer();
    }
}

void OnlyUIViewController::Revert() {
    for (const auto& [camera, mask] : cameraLayers) {
        // The references are weak, so a camera destroyed in the meantime is skipped.
        if (engine::Camera* live = camera.get()) {
            live->cullingMask = mask;
        }
    }
    cameraLayers.clear();
}

} // namespace Zentavo::Managers
