#pragma once

#include "game/ui/garage/spend/SpendCurrencyButton.h"

#include <functional>

namespace Zentavo::UI {

// A price button whose price and payout come from its owner.
class SpendCurrencyButtonWithCallBack final : public SpendCurrencyButton {
public:
    std::function<void()> onSpendSuccess;
    std::function<StoreSystem::CurrencyList()> onGetCurrencies;

    void Init(std::function<void()> onSuccess, std::function<StoreSystem::CurrencyList()> getCurrencies);

protected:
    void OnSpendSuccess() override;
    StoreSystem::CurrencyList GetCurrencies() override;
};

} // namespace Zentavo::UI
