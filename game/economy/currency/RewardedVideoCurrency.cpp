/*
 * Connects the video price to the common layer: its text comes from the translations, its
 * availability from a global flag read at each call, and its change notices from an event hub.
 */
#include "game/economy/currency/RewardedVideoCurrency.h"

#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

namespace Zentavo::StoreSystem {

std::string RewardedVideoCurrency::CurrencyCode() const {
    return Common::LocalizationHelper::GetTranslation("FREE");
}

bool RewardedVideoCurrency::IsCurrencyAvailable() const {
    return Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady;
}

// The owner pointer identifies the subscription, so unregistering must pass the same one.
void RewardedVideoCurrency::RegisterCallback(const void* owner, AvailabilityListener listener) {
    Common::EventManager::OnRewardedVideoStateChanged.Subscribe(owner, std::move(listener));
}

void RewardedVideoCurrency::UnRegisterCallback(const void* owner) {
    Common::EventManager::OnRewardedVideoStateChanged.Unsubscribe(owner);
}

} // namespace Zentavo::StoreSystem
