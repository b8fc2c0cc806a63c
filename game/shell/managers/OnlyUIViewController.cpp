#include "game/shell/managers/OnlyUIViewController.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/shell/ManagersEventManager.h"

#include <algorithm>

namespace Zentavo::Managers {

void OnlyUIViewController::InitAwake() {
    viewCount = 0;
    cameraLayers.clear();
    uIOnlyLayer = engine::LayerMask::MaskOf(engine::LayerMask::NameToLayer("UI"));
}

void OnlyUIViewController::OnEnableInit() {
    EventManager::OnOnlyUIViewEnabled.Subscribe(this, &OnlyUIViewController::OnOnlyUIViewEnabled);
    engine::SceneManager::activeSceneChanged.Subscribe(this, &OnlyUIViewController::OnActiveSceneChanged);
}

void OnlyUIViewController::OnDisableInit() {
    EventManager::OnOnlyUIViewEnabled.Unsubscribe(this, &OnlyUIViewController::OnOnlyUIViewEnabled);
    engine::SceneManager::activeSceneChanged.Unsubscribe(this, &OnlyUIViewController::OnActiveSceneChanged);
}

void OnlyUIViewController::OnOnlyUIViewEnabled(bool isEnabled) {
    if (isEnabled) {
        if (viewCount++ == 0) {
            StartRestriction();
        }
        return;
    }
    if (viewCount == 0) {
        return;
    }
    if (--viewCount == 0) {
        StopPending();
        Revert();
    }
}

void OnlyUIViewController::OnActiveSceneChanged(engine::Scene previous, engine::Scene next) {
    (void)next;
    if (!previous.isLoaded() && viewCount > 0) {
        StartRestriction();
    }
}

void OnlyUIViewController::StartRestriction() {
    StopPending();
    coroutine = StartCoroutine(RestrictAtEndOfFrame());
}

void OnlyUIViewController::StopPending() {
    if (coroutine) {
        StopCoroutine(coroutine);
        coroutine = {};
    }
}

engine::Routine OnlyUIViewController::RestrictAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    coroutine = {};
    const engine::Camera* mainCamera = engine::Camera::main();
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera == mainCamera || !camera->isActiveAndEnabled()) {
            continue;
        }
        const bool recorded =
            std::any_of(cameraLayers.begin(), cameraLayers.end(),
                        [camera](const auto& entry) { return entry.first.get() == camera; });
        if (!recorded) {
            cameraLayers.emplace_back(camera, camera->cullingMask);
        }
        camera->cullingMask = uIOnlyLayer;
    }
}

void OnlyUIViewController::Revert() {
    for (const auto& [camera, mask] : cameraLayers) {
        if (engine::Camera* live = camera.get()) {
            live->cullingMask = mask;
        }
    }
    cameraLayers.clear();
}

} // namespace Zentavo::Managers
