/*
 * Finds the first pack reward of the offer in FirstInit and puts its picture on the card at each
 * enable. Without an offer or a pack reward the card keeps the picture it has.
 */
#include "game/ui/garage/store/PackStoreItemUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "game/economy/store/CardPackReward.h"
#include "game/economy/store/StoreItem.h"

namespace Zentavo::UI {

void PackStoreItemUI::FirstInit() {
    StoreItemUI::FirstInit();
    if (storeItem == nullptr) {
        return;
    }
    for (const auto& reward : storeItem->Rewards()) {
        if (const auto* pack = dynamic_cast<const StoreSystem::CardPackReward*>(reward.get())) {
            // Points into the offer's own reward, which has to outlive this card's use of it.
            cardPackReward = pack;
            break;
        }
    }
}

void PackStoreItemUI::OnEnableInit() {
    StoreItemUI::OnEnableInit();
    engine::Image* picture = image.get();
    // An empty sprite name leaves the present picture in place.
    if (picture != nullptr && cardPackReward != nullptr &&
        !cardPackReward->RewardDisplaySpriteNonAddressable().empty()) {
        picture->SetSpriteName(cardPackReward->RewardDisplaySpriteNonAddressable());
    }
}

void PackStoreItemUI::RemapReferences(const engine::CloneMap& map) {
    StoreItemUI::RemapReferences(map);
    map.Remap(image);
}

} // namespace Zentavo::UI
