#pragma once

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/events/ScopedSubscription.h"
#include "game/services/cloud/CloudSaveProgressData.h"
#include "game/shell/ui/PopUpBase.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Zentavo::ThirdParty {

// The popup that runs a cloud save or load and shows how it went: a saving or loading panel while
// the backend works, then the saved panel, the save-failed panel or the load-failed panel. A load
// that succeeds closes this popup after 1 s and opens the comparison popup with the cloud copy.
// The popup listens to the backend only between its set-up and the outcome (or its destruction).
class CloudSaveProgressPopup final : public UI::PopUpBaseWithData<CloudSaveProgressData> {
public:
    static constexpr float ConflictPopupDelaySeconds = 1.0f;

    void FirstInit() override;
    void OnDestroyInit() override;

    void TogglePanels(bool isLoading);
    void OnSaveDataToCloudBackend(bool isSuccess);
    void OnSavedDataLoadSuccess(const std::string& savedData, const std::string& updateDate);
    void OnSavedDataLoadFail();
    void OpenConflictPopup(const std::string& cloudText, const std::string& date);

    engine::WeakRef<engine::GameObject> savingPanel;
    engine::WeakRef<engine::GameObject> loadingPanel;
    engine::WeakRef<engine::GameObject> progressSavedPanel;
    engine::WeakRef<engine::GameObject> progressLoadFailPanel;
    // Shown when a save fails, so the player is told instead of left waiting.
    engine::WeakRef<engine::GameObject> progressSaveFailPanel;

private:
    static engine::Routine OpenConflictPopupAfterDelay(std::weak_ptr<UI::PopUpReference> self,
                                                       std::string cloudText, std::string date);
    void ShowOnly(engine::GameObject* panel);
    void UnsubscribeAll();
    void Close();

    engine::ScopedSubscription saveSubscription;
    engine::ScopedSubscription loadSuccessSubscription;
    engine::ScopedSubscription loadFailSubscription;
};

} // namespace Zentavo::ThirdParty
