/*
 * Adds a lock image to the reward place, shown until the level data reports the premium track. It
 * works like the claimed mark of the base class: set directly on enable, then refreshed by an
 * event, here the purchase of the pass, until disable.
 */
#include "game/ui/garage/season/SeasonPassRewardContainerElite.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/economy/store/StoreEventManager.h"

namespace Zentavo::UI {

void SeasonPassRewardContainerElite::OnEnableInit() {
    SeasonPassRewardContainer::OnEnableInit();
    StoreSystem::EventManager::OnSeasonPassBuy.Subscribe(this, &SeasonPassRewardContainerElite::ShowLock);
    ShowLock();
}

void SeasonPassRewardContainerElite::OnDisableInit() {
    SeasonPassRewardContainer::OnDisableInit();
    StoreSystem::EventManager::OnSeasonPassBuy.Unsubscribe(this, &SeasonPassRewardContainerElite::ShowLock);
}

void SeasonPassRewardContainerElite::ShowLock() {
    if (engine::Image* lock = lockImage.get()) {
        // Without level data the lock stays on. The image's whole object is switched, so its
        // children go with it.
        lock->gameObject()->SetActive(seasonPassLevelData == nullptr || !seasonPassLevelData->IsPremium());
    }
}

void SeasonPassRewardContainerElite::RemapReferences(const engine::CloneMap& map) {
    SeasonPassRewardContainer::RemapReferences(map);
    map.Remap(lockImage);
}

} // namespace Zentavo::UI
