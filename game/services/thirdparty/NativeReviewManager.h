#pragma once

#include "engine/core/Routine.h"
#include "engine/events/ScopedSubscription.h"
#include "game/services/thirdparty/ThirdPartyManager.h"

namespace Zentavo::ThirdParty {

// Asks the store for its in-app review dialog 10 s (game time) after start-up and whenever
// OnShowReviewDialog is raised; the store decides whether it shows. A launch that fails is only
// logged: no browser is opened that the player did not ask for.
class NativeReviewManager : public ThirdPartyManager {
public:
    static constexpr float RequestDelaySeconds = 10.0f;

    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void RequestReview();
    bool IsRequestSuccess = false;

private:
    engine::Routine RequestAfterDelay();
    engine::ScopedSubscription dialogSubscription;
};

} // namespace Zentavo::ThirdParty
