/*
 * Forwards each hub call straight to its matching event, adding no state and no rule on the way.
 * GuardedEvent keeps Raise and Clear private to its Owner, so code outside the hub can raise these
 * events only through the functions here, while listeners join and leave on the event members
 * themselves.
 */
#include "game/foundation/events/InGameEventManager.h"

namespace Zentavo::InGameSystem {

void EventManager::FadeCarMasterAudio(bool fadeOut, float time) {
    OnFadeCarMasterAudio.Raise(fadeOut, time);
}

void EventManager::RenderTexturesAreDoneOnGameOver() {
    OnRenderTexturesAreDoneOnGameOver.Raise();
}

void EventManager::UpdatePositionTexts() {
    OnUpdatePositionTexts.Raise();
}

void EventManager::DriftZoneEntered(bool value, engine::Transform* transform, DriftZone* driftZone) {
    OnDriftZoneEntered.Raise(value, transform, driftZone);
}

void EventManager::CloudBackendLoginSuccess() {
    OnCloudBackendLoginSuccess.Raise();
}

void EventManager::CloudBackendLoginFail() {
    OnCloudBackendLoginFail.Raise();
}

void EventManager::SavedDataLoadSuccess(const std::string& savedData, const std::string& updateDate) {
    OnSavedDataLoadSuccess.Raise(savedData, updateDate);
}

void EventManager::SavedDataLoadFail() {
    OnSavedDataLoadFail.Raise();
}

void EventManager::SaveDataToCloudBackend(bool isSuccess) {
    OnSaveDataToCloudBackend.Raise(isSuccess);
}

// The events are cleared one by one, so an event added to the hub needs its own line here, or its
// listeners survive the call.
void EventManager::ClearAllListeners() {
    OnFadeCarMasterAudio.Clear();
    OnRenderTexturesAreDoneOnGameOver.Clear();
    OnUpdatePositionTexts.Clear();
    OnDriftZoneEntered.Clear();
    OnCloudBackendLoginSuccess.Clear();
    OnCloudBackendLoginFail.Clear();
    OnSavedDataLoadSuccess.Clear();
    OnSavedDataLoadFail.Clear();
    OnSaveDataToCloudBackend.Clear();
}

} // namespace Zentavo::InGameSystem
