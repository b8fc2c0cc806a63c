/*
 * Forwards each raise operation's arguments unchanged to the matching static event. The rewarded
 * video alone checks for listeners first, so its caller learns whether the request reached anyone.
 */
#include "game/economy/store/StoreEventManager.h"

namespace Zentavo::StoreSystem {

void EventManager::StoreItemBuyed(StoreItem* item, const RewardResults& results) {
    OnStoreItemBuyed.Raise(item, results);
}

void EventManager::SeasonPassXpAdd() {
    OnSeasonPassXpAdd.Raise();
}

void EventManager::SeasonPassLevelUp() {
    OnSeasonPassLevelUp.Raise();
}

void EventManager::SeasonPassBuy() {
    OnSeasonPassBuy.Raise();
}

void EventManager::SeasonPassRewardsClaimed() {
    OnSeasonPassRewardsClaimed.Raise();
}

bool EventManager::ShowRewardedVideo(const WatchedCallback& onWatched) {
    // Raising with no listeners would be silent, so the test has to come first.
    if (!OnShowRewardedVideo.HasListeners()) {
        return false;
    }
    OnShowRewardedVideo.Raise(onWatched);
    return true;
}

void EventManager::ShowInterstitial() {
    OnShowInterstitial.Raise();
}

void EventManager::NoAdsBought(bool value) {
    OnNoAdsBought.Raise(value);
}

// The list is kept by hand: an event added to the hub needs its own line here, or its listeners
// survive the teardown.
void EventManager::ClearAllListeners() {
    OnStoreItemBuyed.Clear();
    OnSeasonPassXpAdd.Clear();
    OnSeasonPassLevelUp.Clear();
    OnSeasonPassBuy.Clear();
    OnSeasonPassRewardsClaimed.Clear();
    OnShowRewardedVideo.Clear();
    OnShowInterstitial.Clear();
    OnNoAdsBought.Clear();
}

} // namespace Zentavo::StoreSystem
