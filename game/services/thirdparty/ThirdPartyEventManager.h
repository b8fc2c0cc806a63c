#pragma once

#include "game/foundation/events/GuardedEvent.h"

#include <string>

// The outside-services hub: the app-services core is ready, the games-services sign-in succeeded,
// the review dialog is asked for, and the ads layer is asked to check whether GDPR applies. Same
// rules as the common hub; every event is raised only through its raise operation.

namespace Zentavo::ThirdParty {

// The static hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    static inline Common::GuardedEvent<EventManager> OnAppServicesInitialized;
    // The signed-in player's name. No server authorisation code is asked for or passed on.
    static inline Common::GuardedEvent<EventManager, const std::string&> OnGameServicesLoginSuccess;
    static inline Common::GuardedEvent<EventManager> OnShowReviewDialog;
    static inline Common::GuardedEvent<EventManager> OnSetIsGdprApplicable;

    static void AppServicesInitialized() { OnAppServicesInitialized.Raise(); }
    static void GameServicesLoginSuccess(const std::string& playerName) {
        OnGameServicesLoginSuccess.Raise(playerName);
    }
    static void ShowReviewDialog() { OnShowReviewDialog.Raise(); }
    static void SetIsGdprApplicable() { OnSetIsGdprApplicable.Raise(); }

    static void ClearAllListeners() {
        OnAppServicesInitialized.Clear();
        OnGameServicesLoginSuccess.Clear();
        OnShowReviewDialog.Clear();
        OnSetIsGdprApplicable.Clear();
    }
};

} // namespace Zentavo::ThirdParty
