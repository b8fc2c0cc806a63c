/*
 * Finds the currency card among the offer's rewards, writes its amount once in FirstInit, and sets
 * the currency's picture on each enable. The picture is released on disable, so the enable step
 * has to set it again. An offer without a currency card keeps its label and picture as they are.
 */
#include "game/ui/garage/store/LocalCurrencyStoreItemUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/store/CardReward.h"
#include "game/economy/store/StoreItem.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"

#include <cmath>

namespace Zentavo::UI {

void LocalCurrencyStoreItemUI::FirstInit() {
    StoreItemUI::FirstInit();
    if (storeItem == nullptr) {
        return;
    }
    // The search ends at the first card reward, whatever its card is: if that is not a currency
    // card, the cast gives null and later rewards are not looked at.
    for (const auto& reward : storeItem->Rewards()) {
        if (const auto* cardReward = dynamic_cast<const StoreSystem::CardReward*>(reward.get())) {
            localCurrencyCard =
                std::dynamic_pointer_cast<StoreSystem::LocalCurrencyCard>(cardReward->GetCard());
            break;
        }
    }
    engine::Text* label = amountText.get();
    if (localCurrencyCard == nullptr || label == nullptr) {
        return;
    }
    const double amount = localCurrencyCard->CardObject();
    // The icon form gets the amount with its fraction, while the plain form gets whole units cut
    // toward zero, so 1999.9 is passed on as 1999.
    label->SetText(useCurrencyIcon ? Common::CurrencyStringConverter::ToCurrencyWithIcon(
                                         amount, static_cast<int>(localCurrencyCard->LocalCurrencyType()))
                                   : Common::CurrencyStringConverter::ToCurrency(
                                         static_cast<long long>(std::trunc(amount))));
}

void LocalCurrencyStoreItemUI::OnEnableInit() {
    StoreItemUI::OnEnableInit();
    SpriteUIAddressableAtlas* picture = image.get();
    if (picture == nullptr || localCurrencyCard == nullptr) {
        return;
    }
    if (const std::string* sprite = localCurrencyCard->IconAtlasedSprite()) {
        if (engine::Image* shown = picture->Image()) {
            shown->SetSpriteName(*sprite);
        }
    }
}

void LocalCurrencyStoreItemUI::OnDisableInit() {
    StoreItemUI::OnDisableInit();
    // Released even when no currency card was found, since this depends only on the picture being
    // there.
    if (SpriteUIAddressableAtlas* picture = image.get()) {
        picture->ReleaseAddressable();
    }
}

void LocalCurrencyStoreItemUI::RemapReferences(const engine::CloneMap& map) {
    StoreItemUI::RemapReferences(map);
    map.Remap(amountText);
    map.Remap(image);
}

} // namespace Zentavo::UI
