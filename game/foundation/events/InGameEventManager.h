#pragma once

#include "game/foundation/events/GuardedEvent.h"

#include <optional>
#include <string>

// The in-game hub: the cars' master audio, game-over render textures, race position texts, drift
// zones, and the results of the cloud login and cloud save. Same rules as the common hub; every
// event is raised only through its raise operation.

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {
class DriftZone;
}

namespace Zentavo::InGameSystem {

// The static hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    // Fade the cars' master audio out or in over time seconds.
    static inline Zentavo::Common::GuardedEvent<EventManager, bool, float> OnFadeCarMasterAudio;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnRenderTexturesAreDoneOnGameOver;
    // The race positions changed.
    static inline Zentavo::Common::GuardedEvent<EventManager> OnUpdatePositionTexts;
    // true on entering a drift zone, false on leaving it.
    static inline Zentavo::Common::GuardedEvent<EventManager, bool, engine::Transform*, DriftZone*>
        OnDriftZoneEntered;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnCloudBackendLoginSuccess;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnCloudBackendLoginFail;
    // The cloud copy and the date it was written.
    static inline Zentavo::Common::GuardedEvent<EventManager, const std::string&, const std::string&>
        OnSavedDataLoadSuccess;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnSavedDataLoadFail;
    // The result of writing the cloud copy.
    static inline Zentavo::Common::GuardedEvent<EventManager, bool> OnSaveDataToCloudBackend;

    static void FadeCarMasterAudio(bool fadeOut, float time);
    static void RenderTexturesAreDoneOnGameOver();
    static void UpdatePositionTexts();
    static void DriftZoneEntered(bool value, engine::Transform* transform, DriftZone* driftZone);
    static void CloudBackendLoginSuccess();
    static void CloudBackendLoginFail();
    static void SavedDataLoadSuccess(const std::string& savedData, const std::string& updateDate);
    static void SavedDataLoadFail();
    static void SaveDataToCloudBackend(bool isSuccess);

    // Drops every listener of every event (tests, and a world torn down for a reload of the process).
    static void ClearAllListeners();
};

} // namespace Zentavo::InGameSystem
