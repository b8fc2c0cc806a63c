#pragma once

#include "engine/assets/AsyncOperationHandle.h"
#include "game/foundation/events/GuardedEvent.h"

#include <string>

// The event hub of the global managers: views that cover the screen report themselves to the
// camera controllers, remote downloads report their progress, the loading popup announces the
// scene it is about to load, and the car-unlock scene tells its screen that its sequence ended.
//
// Rules of use: raise an event only through its raise operation; listeners subscribe when enabled
// and unsubscribe when disabled; a raise with nobody listening does nothing. Main thread only.

namespace Zentavo::Managers {

// The static managers' hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    template <class... Args> using Event = Common::GuardedEvent<EventManager, Args...>;

    static inline Event<bool> OnFullscreenViewEnabled;
    static inline Event<bool> OnOnlyUIViewEnabled;
    static inline Event<engine::AsyncOperationHandle<>> OnShowRemoteOperationProgress;
    static inline Event<const std::string&> OnWillStartLoadingScene;
    static inline Event<> OnCarUnlockTimelineCompleted;

    static void FullscreenViewEnabled(bool isEnabled);
    static void OnlyUIViewEnabled(bool isEnabled);
    static void ShowRemoteOperationProgress(engine::AsyncOperationHandle<> handle);
    static void WillStartLoadingScene(const std::string& sceneName);
    static void CarUnlockTimelineCompleted();

    // Drops every listener (tests, and a world torn down for a reload).
    static void ClearAllListeners();
};

} // namespace Zentavo::Managers
