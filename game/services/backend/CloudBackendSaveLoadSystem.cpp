/*
 * Checks that a save to the cloud or a load from it can start, then passes it to
 * CloudBackendManager, which does the backend work. A request refused here still raises its
 * failure event, posted to the main-thread queue, so listeners handle it like a failure from the
 * backend. The object also listens to the save outcome and the load failure, but only to log them.
 */
#include "game/services/backend/CloudBackendSaveLoadSystem.h"

#include "engine/backend/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/services/backend/CloudBackendManager.h"

#include <exception>

namespace Zentavo::ThirdParty {

void CloudBackendSaveLoadSystem::Init() {
    // A later object leaves a live Instance in place, yet it still subscribes below and logs the
    // outcomes too.
    if (instance.get() == nullptr) {
        instance = engine::WeakRef<CloudBackendSaveLoadSystem>(this);
    }
    loadFailSubscription = InGameSystem::EventManager::OnSavedDataLoadFail.SubscribeScoped(
        this, &CloudBackendSaveLoadSystem::OnSavedDataLoadFail);
    saveSubscription = InGameSystem::EventManager::OnSaveDataToCloudBackend.SubscribeScoped(
        this, &CloudBackendSaveLoadSystem::OnSaveDataToCloudBackend);
}

// Only Init subscribes, so once disabled this object hears no outcomes until Init runs again.
void CloudBackendSaveLoadSystem::OnDisable() {
    loadFailSubscription.Reset();
    saveSubscription.Reset();
}

bool CloudBackendSaveLoadSystem::isPlayerLoggedInToCloudBackend() const {
    const CloudBackendManager* manager = CloudBackendManager::Instance();
    return manager != nullptr && manager->IsPlayerLoggedInToCloudBackend();
}

void CloudBackendSaveLoadSystem::SaveData() {
    CloudBackendManager* manager = CloudBackendManager::Instance();
    if (manager == nullptr || !isPlayerLoggedInToCloudBackend()) {
        engine::Debug::LogError("The player is not logged in to the cloud backend and cannot save");
        // Queued so that the event is raised after SaveData returns, not in the middle of the
        // caller's own code.
        engine::MainThreadQueue::Post([] { InGameSystem::EventManager::SaveDataToCloudBackend(false); });
        return;
    }
    std::string text;
    // The progress is written out before the manager is called, so an exception here means nothing
    // is sent and the save ends as failed.
    try {
        text = SaveSystem::SaveManager::Instance().SaveDataString();
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception, "writing the progress for the cloud copy");
        engine::MainThreadQueue::Post([] { InGameSystem::EventManager::SaveDataToCloudBackend(false); });
        return;
    }
    manager->SaveDataToCloudBackend(text);
}

void CloudBackendSaveLoadSystem::LoadData() {
    CloudBackendManager* manager = CloudBackendManager::Instance();
    if (manager == nullptr || !isPlayerLoggedInToCloudBackend()) {
        engine::Debug::LogError("The player is not logged in to the cloud backend and cannot load");
        engine::MainThreadQueue::Post([] { InGameSystem::EventManager::SavedDataLoadFail(); });
        return;
    }
    manager->LoadDataFromCloudBackend();
}

void CloudBackendSaveLoadSystem::OnSavedDataLoadFail() {
    engine::Debug::Log("User has nothing to load!");
}

void CloudBackendSaveLoadSystem::OnSaveDataToCloudBackend(bool isSuccess) {
    engine::Debug::Log(isSuccess ? "Save success popup can be shown here."
                                 : "Save error popup can be shown here");
}

} // namespace Zentavo::ThirdParty
