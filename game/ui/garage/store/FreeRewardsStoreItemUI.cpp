/*
 * Shows one step of the ladder on its card. Init takes the reward's name from the offer and
 * FirstInit writes it to the label, so Init has to come first; after that SetState can be called
 * whenever the ladder changes and sets the number, color, claimed mark and button together.
 */
#include "game/ui/garage/store/FreeRewardsStoreItemUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/store/StoreItem.h"

namespace Zentavo::UI {

void FreeRewardsStoreItemUI::Init(StoreSystem::StoreItem* item) {
    // Cleared first, so an offer without a reward leaves the name blank instead of keeping an
    // earlier one.
    nameOfStoreItem.clear();
    if (item != nullptr && !item->Rewards().empty() && item->Rewards().front()) {
        nameOfStoreItem = item->Rewards().front()->Name();
    }
}

void FreeRewardsStoreItemUI::FirstInit() {
    StoreItemExtendedUI::FirstInit();
    if (engine::Text* label = nameText.get()) {
        label->SetText(nameOfStoreItem);
    }
}

// The index counts from 0 and is shown from 1, so index 2 reads "3". The button works only when
// enabled is true and the state is ACTIVE.
void FreeRewardsStoreItemUI::SetState(bool enabled, int index, FreeRewardStoreItemState newState) {
    state = newState;
    if (engine::Text* label = indexText.get()) {
        label->SetText(std::to_string(index + 1));
    }
    if (engine::Image* tinted = imageForColor.get()) {
        tinted->color = newState == FreeRewardStoreItemState::ACTIVE ? activeColor : normalColor;
    }
    if (engine::GameObject* claimed = claimedGO.get()) {
        claimed->SetActive(newState == FreeRewardStoreItemState::CLAIMED);
    }
    if (engine::Button* own = button.get()) {
        own->SetEnabled(enabled && newState == FreeRewardStoreItemState::ACTIVE);
    }
}

void FreeRewardsStoreItemUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(imageForColor);
    map.Remap(indexText);
    map.Remap(nameText);
    map.Remap(claimedGO);
}

} // namespace Zentavo::UI
