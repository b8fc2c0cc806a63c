/*
 * Runs one cloud save or load and shows its state by switching between five panels. FirstInit
 * reads the direction from the popup's data, then TogglePanels shows the waiting panel, subscribes
 * to the outcome and starts the operation through CloudBackendSaveLoadSystem. The first outcome
 * ends the listening; a loaded text leads on, after a short delay, to the comparison popup.
 */
#include "game/services/cloud/CloudSaveProgressPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/services/backend/CloudBackendSaveLoadSystem.h"
#include "game/services/cloud/CloudData.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::ThirdParty {

void CloudSaveProgressPopup::FirstInit() {
    PopUpBaseWithData::FirstInit();
    // The close button is by convention the first one in the list, as the template builds it.
    if (engine::UIPopup* popup = uIPopup.get(); popup != nullptr && !popup->buttons.empty()) {
        if (engine::Button* close = popup->buttons.front().get()) {
            close->onClick.Clear();
            close->onClick.Subscribe(this, &CloudSaveProgressPopup::Close);
        }
    }
    const CloudSaveProgressData* data = Data();
    // Missing data counts as a save, the same as isFromLoadOrSave being false.
    TogglePanels(data != nullptr && data->isFromLoadOrSave);
}

void CloudSaveProgressPopup::Close() {
    HideSelf();
}

// Activates the given panel and hides the others; null hides all that exist. Panels that are unset
// or destroyed are skipped.
void CloudSaveProgressPopup::ShowOnly(engine::GameObject* panel) {
    for (const auto& each :
         {savingPanel, loadingPanel, progressSavedPanel, progressLoadFailPanel, progressSaveFailPanel}) {
        if (engine::GameObject* object = each.get()) {
            object->SetActive(object == panel);
        }
    }
}

// Subscribes before it starts the operation, so that an outcome cannot be raised while nobody
// listens. Only the events of the chosen direction are subscribed to, so a load popup does not
// react to the result of a save.
void CloudSaveProgressPopup::TogglePanels(bool isLoading) {
    ShowOnly(isLoading ? loadingPanel.get() : savingPanel.get());
    CloudBackendSaveLoadSystem* front = CloudBackendSaveLoadSystem::Instance();
    if (isLoading) {
        loadSuccessSubscription = InGameSystem::EventManager::OnSavedDataLoadSuccess.SubscribeScoped(
            this, &CloudSaveProgressPopup::OnSavedDataLoadSuccess);
        loadFailSubscription = InGameSystem::EventManager::OnSavedDataLoadFail.SubscribeScoped(
            this, &CloudSaveProgressPopup::OnSavedDataLoadFail);
    } else {
        saveSubscription = InGameSystem::EventManager::OnSaveDataToCloudBackend.SubscribeScoped(
            this, &CloudSaveProgressPopup::OnSaveDataToCloudBackend);
    }
    if (front == nullptr) {
        // Without the cloud front the operation cannot start; it ends as failed.
        isLoading ? OnSavedDataLoadFail() : OnSaveDataToCloudBackend(false);
    } else if (isLoading) {
        front->LoadData();
    } else {
        front->SaveData();
    }
}

// Dropping the subscription here keeps the result of a later save from changing a panel that
// already shows its final state.
void CloudSaveProgressPopup::OnSaveDataToCloudBackend(bool isSuccess) {
    ShowOnly(isSuccess ? progressSavedPanel.get() : progressSaveFailPanel.get());
    UnsubscribeAll();
}

void CloudSaveProgressPopup::OnSavedDataLoadFail() {
    ShowOnly(progressLoadFailPanel.get());
    UnsubscribeAll();
}

// An empty text counts as a failed load, as there is nothing to compare. Otherwise the loading
// panel stays up until the delayed routine replaces this popup.
void CloudSaveProgressPopup::OnSavedDataLoadSuccess(const std::string& savedData,
                                                    const std::string& updateDate) {
    UnsubscribeAll();
    if (savedData.empty()) {
        ShowOnly(progressLoadFailPanel.get());
        return;
    }
    OpenConflictPopup(savedData, updateDate);
}

void CloudSaveProgressPopup::OpenConflictPopup(const std::string& cloudText, const std::string& date) {
    // On the shared runner: the routine closes this popup, so it must not live on it.
    engine::RoutineRunner::Start(OpenConflictPopupAfterDelay(GetPopUpReference(), cloudText, date));
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when references to the event's strings could dangle. The weak reference lets the popup go away
// during the wait.
engine::Routine CloudSaveProgressPopup::OpenConflictPopupAfterDelay(std::weak_ptr<UI::PopUpReference> self,
                                                                    std::string cloudText, std::string date) {
    co_await engine::WaitForSecondsRealtime{ConflictPopupDelaySeconds};
    // If the player closed the popup meanwhile there may be nothing left to hide, but the
    // comparison is still queued.
    if (auto reference = self.lock()) {
        UI::EventManager::HideOrRemoveFromQueue(reference);
    }
    UI::EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::CloudSavePopUp),
                                      CloudData{std::move(cloudText), std::move(date)}, false, false, 100,
                                      false);
}

// Resets all three subscriptions whichever direction ran, so callers need not know which were set.
void CloudSaveProgressPopup::UnsubscribeAll() {
    saveSubscription.Reset();
    loadSuccessSubscription.Reset();
    loadFailSubscription.Reset();
}

// Covers a popup destroyed before its outcome came, whose handlers must not be called any more.
void CloudSaveProgressPopup::OnDestroyInit() {
    PopUpBaseWithData::OnDestroyInit();
    UnsubscribeAll();
}

} // namespace Zentavo::ThirdParty
