#include "game/shell/managers/FullScreenUIController.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/shell/ManagersEventManager.h"

namespace Zentavo::Managers {

void FullScreenUIController::InitAwake() {
    viewCount = 0;
    // No "UI" layer gives an empty mask rather than an undefined shift.
    uIOnlyLayer = engine::LayerMask::MaskOf(engine::LayerMask::NameToLayer("UI"));
}

void FullScreenUIController::OnEnableInit() {
    EventManager::OnFullscreenViewEnabled.Subscribe(this, &FullScreenUIController::OnFullscreenViewEnabled);
    engine::SceneManager::activeSceneChanged.Subscribe(this, &FullScreenUIController::OnActiveSceneChanged);
}

void FullScreenUIController::OnDisableInit() {
    EventManager::OnFullscreenViewEnabled.Unsubscribe(this, &FullScreenUIController::OnFullscreenViewEnabled);
    engine::SceneManager::activeSceneChanged.Unsubscribe(this, &FullScreenUIController::OnActiveSceneChanged);
}

void FullScreenUIController::OnFullscreenViewEnabled(bool isEnabled) {
    if (isEnabled) {
        if (viewCount++ == 0) {
            StartRestriction();
        }
        return;
    }
    // A close without an open is ignored, so the count never goes below zero.
    if (viewCount == 0) {
        return;
    }
    if (--viewCount == 0) {
        StopPending();
        if (engine::Camera* camera = engine::Camera::main()) {
            camera->cullingMask = originalLayerMask;
        }
    }
}

void FullScreenUIController::OnActiveSceneChanged(engine::Scene previous, engine::Scene next) {
    (void)next;
    if (!previous.isLoaded() && viewCount > 0) {
        StartRestriction();
    }
}

void FullScreenUIController::StartRestriction() {
    StopPending();
    coroutine = StartCoroutine(RestrictAtEndOfFrame());
}

void FullScreenUIController::StopPending() {
    if (coroutine) {
        StopCoroutine(coroutine);
        coroutine = {};
    }
}

engine::Routine FullScreenUIController::RestrictAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    coroutine = {};
    if (engine::Camera* camera = engine::Camera::main()) {
        // A camera that is already restricted keeps the mask it had before.
        if (camera->cullingMask != uIOnlyLayer) {
            originalLayerMask = camera->cullingMask;
        }
        camera->cullingMask = uIOnlyLayer;
    }
}

} // namespace Zentavo::Managers
