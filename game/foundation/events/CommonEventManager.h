#pragma once

#include "game/foundation/common/EconomyEnums.h"
#include "game/foundation/events/EngineEventFunction.h"
#include "game/foundation/events/GuardedEvent.h"

#include "engine/events/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The common event hub: how the areas of the game tell each other about things not tied to a race
// (scene flow, popups, countdown timers, wallet changes, experience and level, settings, language,
// rewarded videos, the camera rig, tutorial triggers, pause).
//
// Rules of use:
//   - raise an event only through its raise operation (CurrencyChange raises OnCurrencyChange...);
//   - listeners subscribe when they are enabled and unsubscribe when they are disabled, with the
//     same (object, member function) pair or key, or hold a ScopedSubscription;
//   - listeners run in subscription order; a listener may be in a list twice and then runs twice;
//     unsubscribing removes the last equal entry; a raise calls the list it read when it began;
//   - a listener that throws ends that raise and the exception reaches the raiser;
//   - the open events (plain engine::Event fields) may be joined and raised by anyone, the guarded
//     ones only raised by the hub; queries answer with the last listener's answer.
// Everything runs on the main thread.

namespace engine {
class Component;
class VirtualCamera;
} // namespace engine

namespace Zentavo::Common {

class Stock_SO;
class UnbiasedTimerObject;

// Named parameters handed to a manual tutorial, in order (name, value as text).
using TutorialTriggerData = std::vector<std::pair<std::string, std::string>>;

// The static common hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    // --- open listener fields -------------------------------------------------------------------

    // The availability of a rewarded video changed.
    static inline engine::Event<> OnRewardedVideoStateChanged;
    // The camera rig's active camera changed to toCamera.
    static inline engine::Event<engine::VirtualCamera*> OnCameraRigCameraChanged;
    // toCamera became live.
    static inline engine::Event<engine::VirtualCamera*> OnCameraRigCameraLive;
    // A stock counter changed.
    static inline engine::Event<Stock_SO*> OnStockHasChanged;
    // Hands a timer to the timer registry, kept in its saved list when save is true.
    static inline engine::Event<std::shared_ptr<UnbiasedTimerObject>, bool> OnAddUnbiasedTimedObjectToList;

    // --- guarded events ---------------------------------------------------------------------------

    // Query: is a popup open?
    static inline GuardedQuery<EventManager, bool()> OnHasCurrentPopUp;
    // Query: the registered timer with that id, or null.
    static inline GuardedQuery<EventManager,
                               std::shared_ptr<UnbiasedTimerObject>(const std::string& saveName)>
        OnGetUnbiasedTimer;
    static inline GuardedEvent<EventManager> OnReloadGameStarted;
    static inline GuardedEvent<EventManager> OnSceneReadyToPlay;
    static inline GuardedEvent<EventManager> OnMainMenuCameraIdleMovement;
    static inline GuardedEvent<EventManager> OnMainMenuCameraBackFromIdleMovement;
    // true: paused, false: resumed.
    static inline GuardedEvent<EventManager, bool> OnPauseGame;
    static inline GuardedEvent<EventManager> OnAdditiveScenesLoaded;
    // A wallet amount changed by the signed difference.
    static inline GuardedEvent<EventManager, LocalCurrencyType, double> OnCurrencyChange;
    static inline GuardedEvent<EventManager, int> OnPlayerLevelUp;
    static inline GuardedEvent<EventManager, float> OnPlayerEarnedXp;
    // The quality setting changed to the level at qualityIndex.
    static inline GuardedEvent<EventManager, int> OnSettingsChanged;
    static inline GuardedEvent<EventManager> OnLanguageChanged;
    // A remote asset operation failed.
    static inline GuardedEvent<EventManager, const std::string&> OnExceptionOccurred;
    // Every scene change goes through this event.
    static inline GuardedEvent<EventManager, const std::string&> OnLoadScene;
    static inline GuardedEvent<EventManager> OnReturnPreviousScene;
    // Run action for owner at that engine callback.
    static inline GuardedEvent<EventManager, EngineEventFunction, engine::Component*,
                               const std::function<void()>&>
        OnRegisterEngineEventFunction;
    // Start the tutorial node of that name with its parameters.
    static inline GuardedEvent<EventManager, const std::string&, const TutorialTriggerData&>
        OnTriggerManualTutorial;

    // --- raise operations -------------------------------------------------------------------------

    // False when nobody answers.
    static bool HasCurrentPopUp();
    static void RewardedVideoStateChanged();
    static void CameraRigCameraChanged(engine::VirtualCamera* toCamera);
    static void CameraRigCameraLive(engine::VirtualCamera* toCamera);
    static void StockHasChanged(Stock_SO* stockSO);
    static void AddUnbiasedTimedObjectToList(const std::shared_ptr<UnbiasedTimerObject>& unbiasedTimerObject,
                                             bool save);
    // Null when nobody answers or the registry has no timer with that id.
    static std::shared_ptr<UnbiasedTimerObject> GetUnbiasedTimer(const std::string& saveName);
    static void ReloadGameStarted();
    static void SceneReadyToPlay();
    static void MainMenuCameraIdleMovement();
    static void MainMenuCameraBackFromIdleMovement();
    // Sets the time scale (0 paused, 1 resumed) unless the current scene is the main menu, then raises.
    static void PauseGame(bool value);
    static void AdditiveScenesLoaded();
    static void CurrencyChange(LocalCurrencyType currencyType, double difference);
    static void PlayerLevelUp(int level);
    static void PlayerEarnedXp(float xp);
    static void SettingsChanged(int qualityIndex);
    static void LanguageChanged();
    static void ExceptionOccurred(const std::string& msg);
    static void LoadScene(const std::string& sceneName);
    static void ReturnPreviousScene();
    static void RegisterEngineEventFunction(EngineEventFunction engineEventFunction, engine::Component* owner,
                                            const std::function<void()>& action);
    static void TriggerManualTutorial(const std::string& nodeName, const TutorialTriggerData& data);

    // Drops every listener of every event (tests, and a world torn down for a reload of the process).
    static void ClearAllListeners();

    // Where PauseGame learns whether the current scene is the main menu: the global variables
    // holder's IsMainMenuScene, installed by whoever owns that holder. Without one no scene counts
    // as the main menu. An empty function removes it.
    static void SetIsMainMenuSceneSource(std::function<bool()> source);

private:
    static inline std::function<bool()> isMainMenuSceneSource;
};

} // namespace Zentavo::Common
