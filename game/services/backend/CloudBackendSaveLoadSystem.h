#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/events/ScopedSubscription.h"

namespace Zentavo::ThirdParty {

// The guarded front for saving the progress to the cloud and loading it back, on the player's
// request. Logged out, it says so in the log and reports the operation as failed at once (so the
// popup that waits for it ends with an error instead of waiting forever).
class CloudBackendSaveLoadSystem : public engine::MonoBehaviour {
public:
    static CloudBackendSaveLoadSystem* Instance() { return instance.get(); }

    // Becomes the Instance unless a live one exists, and listens to the outcomes.
    void Init();
    void OnDisable() override;

    // Sends the full-save text of the progress as the cloud copy.
    void SaveData();
    // Asks for the cloud copy; the outcome comes as SavedDataLoadSuccess or SavedDataLoadFail.
    void LoadData();
    bool isPlayerLoggedInToCloudBackend() const;

private:
    void OnSavedDataLoadFail();
    void OnSaveDataToCloudBackend(bool isSuccess);

    static inline engine::WeakRef<CloudBackendSaveLoadSystem> instance;
    engine::ScopedSubscription loadFailSubscription;
    engine::ScopedSubscription saveSubscription;
};

} // namespace Zentavo::ThirdParty
