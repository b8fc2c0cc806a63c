#pragma once

#include "game/ui/garage/spend/SpendCurrencyButton.h"

namespace Zentavo::StoreSystem {
class StoreItem;
}

namespace Zentavo::UI {

// The buy button of a store card: pays the offer's price, then the offer gives its rewards (and the
// store tells the game, which shows them).
class StoreItemBuyButton final : public SpendCurrencyButton {
public:
    StoreSystem::StoreItem* storeItem = nullptr;
    int _index = 0;

    StoreItemBuyButton() = default;
    StoreItemBuyButton(const StoreItemBuyButton&) = default;

protected:
    void OnSpendSuccess() override;
    StoreSystem::CurrencyList GetCurrencies() override;
};

} // namespace Zentavo::UI
