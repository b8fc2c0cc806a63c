/*
 * Runs the store's review in two steps, a request and then a launch, triggered by a delayed
 * routine or by the hub's event. Both triggers end in RequestReview, which keeps no count, so each
 * one starts a new request.
 */
#include "game/services/thirdparty/NativeReviewManager.h"

#include "engine/backend/OutsidePlatformServices.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Debug.h"
#include "game/services/thirdparty/ThirdPartyEventManager.h"

namespace Zentavo::ThirdParty {

void NativeReviewManager::InitAwake() {
    StartCoroutine(RequestAfterDelay());
}

engine::Routine NativeReviewManager::RequestAfterDelay() {
    co_await engine::WaitForSeconds{RequestDelaySeconds};
    RequestReview();
}

void NativeReviewManager::OnEnableInit() {
    dialogSubscription =
        EventManager::OnShowReviewDialog.SubscribeScoped(this, &NativeReviewManager::RequestReview);
}

void NativeReviewManager::OnDisableInit() {
    dialogSubscription.Reset();
}

void NativeReviewManager::RequestReview() {
    const engine::WeakRef<NativeReviewManager> self(this);
    engine::OutsidePlatformServices::Current().review->RequestReviewFlow([self](bool ok) {
        NativeReviewManager* manager = self.get();
        if (manager == nullptr) {
            return;
        }
        // Records the outcome of the request step only; a launch that fails afterwards leaves it
        // true.
        manager->IsRequestSuccess = ok;
        if (!ok) {
            return;
        }
        // The launch is allowed only after a successful request. Its callback captures nothing, so
        // it does not depend on the manager still existing.
        engine::OutsidePlatformServices::Current().review->LaunchReviewFlow([](bool launched) {
            if (!launched) {
                engine::Debug::LogWarning("The store's review dialog could not be shown");
            }
        });
    });
}

} // namespace Zentavo::ThirdParty
