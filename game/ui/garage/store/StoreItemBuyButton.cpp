/*
 * Links the spend button to its offer: the price goes out as a one-entry list, empty without an
 * offer or price.
 */
#include "game/ui/garage/store/StoreItemBuyButton.h"

#include "game/economy/store/StoreItem.h"

namespace Zentavo::UI {

void StoreItemBuyButton::OnSpendSuccess() {
    if (storeItem != nullptr) {
        storeItem->GiveRewards();
    }
}

StoreSystem::CurrencyList StoreItemBuyButton::GetCurrencies() {
    if (storeItem == nullptr || !storeItem->Price()) {
        return {};
    }
    return {storeItem->Price()};
}

} // namespace Zentavo::UI
