#include "game/ui/garage/spend/SpendRewardedButton.h"

#include "game/economy/currency/RewardedVideoCurrency.h"

#include <utility>

namespace Zentavo::UI {

void SpendRewardedButton::Init(std::function<void()> onSuccessCallback) {
    onSuccess = std::move(onSuccessCallback);
}

void SpendRewardedButton::OnEnableInit() {
    paidThisShowing = false;
    SpendCurrencyButton::OnEnableInit();
}

StoreSystem::CurrencyList SpendRewardedButton::GetCurrencies() {
    return {std::make_shared<StoreSystem::RewardedVideoCurrency>()};
}

void SpendRewardedButton::OnCurrencyAvailableChangedAction(bool available) {
    // A video that became ready again must not offer a second payout in the same showing.
    SpendCurrencyButton::OnCurrencyAvailableChangedAction(available && !paidThisShowing);
}

void SpendRewardedButton::OnSpendSuccess() {
    if (paidThisShowing) {
        return;
    }
    paidThisShowing = true;
    SetInteractable(false);
    if (onSuccess) {
        onSuccess();
    }
}

} // namespace Zentavo::UI
