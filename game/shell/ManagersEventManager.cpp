/*
 * Passes each announcement straight on to the static event it belongs to. Nothing raised is stored
 * here, so these functions hold no record for a later subscriber.
 */
#include "game/shell/ManagersEventManager.h"

namespace Zentavo::Managers {

void EventManager::FullscreenViewEnabled(bool isEnabled) {
    OnFullscreenViewEnabled.Raise(isEnabled);
}

void EventManager::OnlyUIViewEnabled(bool isEnabled) {
    OnOnlyUIViewEnabled.Raise(isEnabled);
}

void EventManager::ShowRemoteOperationProgress(engine::AsyncOperationHandle<> handle) {
    OnShowRemoteOperationProgress.Raise(std::move(handle));
}

void EventManager::WillStartLoadingScene(const std::string& sceneName) {
    OnWillStartLoadingScene.Raise(sceneName);
}

void EventManager::CarUnlockTimelineCompleted() {
    OnCarUnlockTimelineCompleted.Raise();
}

// The events are static and outlast scenes and persistent objects alike, so a new event needs its
// own line here.
void EventManager::ClearAllListeners() {
    OnFullscreenViewEnabled.Clear();
    OnOnlyUIViewEnabled.Clear();
    OnShowRemoteOperationProgress.Clear();
    OnWillStartLoadingScene.Clear();
    OnCarUnlockTimelineCompleted.Clear();
}

} // namespace Zentavo::Managers
