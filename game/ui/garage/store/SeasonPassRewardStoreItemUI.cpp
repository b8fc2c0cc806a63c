/*
 * Keeps the elite pass card in step with one stored fact, whether the season pass level data is
 * premium. Refresh reads it anew each time and sets the buy button, the lock image and the price
 * from that single answer, skipping a reference that is no longer alive. It runs at each enable
 * and on each purchase event in between.
 */
#include "game/ui/garage/store/SeasonPassRewardStoreItemUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/ui/garage/store/StoreItemBuyButton.h"

namespace Zentavo::UI {

void SeasonPassRewardStoreItemUI::OnEnableInit() {
    SelfInitStoreItemUI::OnEnableInit();
    StoreSystem::EventManager::OnSeasonPassBuy.Subscribe(this, &SeasonPassRewardStoreItemUI::Refresh);
    // The card hears no purchase event while disabled, so the state is read again here.
    Refresh();
}

void SeasonPassRewardStoreItemUI::OnDisableInit() {
    SelfInitStoreItemUI::OnDisableInit();
    StoreSystem::EventManager::OnSeasonPassBuy.Unsubscribe(this, &SeasonPassRewardStoreItemUI::Refresh);
}

void SeasonPassRewardStoreItemUI::Refresh() {
    const bool bought = StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData().IsPremium();
    if (StoreItemBuyButton* buy = storeItemBuyButton.get()) {
        buy->SetInteractable(!bought);
    }
    if (engine::Image* lock = lockImage.get()) {
        lock->SetEnabled(!bought);
    }
    if (engine::GameObject* price = priceText.get()) {
        price->SetActive(!bought);
    }
}

void SeasonPassRewardStoreItemUI::RemapReferences(const engine::CloneMap& map) {
    SelfInitStoreItemUI::RemapReferences(map);
    map.Remap(lockImage);
    map.Remap(priceText);
}

} // namespace Zentavo::UI
