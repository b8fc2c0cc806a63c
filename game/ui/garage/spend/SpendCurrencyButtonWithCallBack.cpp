/*
 * Leaves the button's price and the effect of a successful spend to two callbacks, which Init
 * stores for the overrides to call.
 */
#include "game/ui/garage/spend/SpendCurrencyButtonWithCallBack.h"

#include <utility>

namespace Zentavo::UI {

void SpendCurrencyButtonWithCallBack::Init(std::function<void()> onSuccess,
                                           std::function<StoreSystem::CurrencyList()> getCurrencies) {
    onSpendSuccess = std::move(onSuccess);
    onGetCurrencies = std::move(getCurrencies);
}

void SpendCurrencyButtonWithCallBack::OnSpendSuccess() {
    if (onSpendSuccess) {
        onSpendSuccess();
    }
}

StoreSystem::CurrencyList SpendCurrencyButtonWithCallBack::GetCurrencies() {
    // An empty std::function would throw when called, so a missing callback gives an empty price
    // list.
    return onGetCurrencies ? onGetCurrencies() : StoreSystem::CurrencyList{};
}

} // namespace Zentavo::UI
