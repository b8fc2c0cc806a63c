/*
 * Prices the rest of a cool-down in gold and, on a click, takes the gold and ends the cool-down.
 * Compute runs at each enable and keeps the amount, the currency object and the affordability flag
 * in fields; the click reuses them, so the player is charged the amount on the label. The
 * remaining time comes from the popup behind skipPopup, which also carries out the skip.
 */
#include "game/ui/garage/spend/CurrencySkipCooldown.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/ui/garage/spend/CurrencyNotAvailablePopUpHelper.h"
#include "game/ui/garage/spend/SkipCooldownPopup.h"

namespace Zentavo::UI {

int CurrencySkipCooldown::PriceOf(float remainingSeconds, float perMinute) {
    const float price = remainingSeconds * (perMinute / 60.0f);
    return static_cast<int>(price);
}

void CurrencySkipCooldown::OnEnableInit() {
    Button_Base::OnEnableInit();
    Compute();
    // A price truncated to 0 disables the button as well, even with a full wallet.
    SetInteractable(hasEnoughCurrency && currencyNeeded > 0);
}

void CurrencySkipCooldown::Compute() {
    const SkipCooldownPopup* popup = skipPopup.get();
    // A missing popup or rate counts as 0, which makes the price 0.
    const float remaining = popup != nullptr ? popup->RemainingSeconds() : 0.0f;
    const float perMinute = currencyPerMinute != nullptr ? currencyPerMinute->Value : 0.0f;
    currencyNeeded = PriceOf(remaining, perMinute);
    skipCost = std::make_shared<StoreSystem::GoldCurrency>(currencyNeeded);
    hasEnoughCurrency = Common::Currency::LocalCurrencyManager_SO::Instance().IsCurrencyEnoughToSpend(
        skipCurrencyType, currencyNeeded, false);
    if (engine::Text* label = currenctyText.get()) {
        label->SetText(Common::CurrencyStringConverter::ToCurrencyWithIcon(
            currencyNeeded, static_cast<int>(skipCurrencyType)));
    }
}

void CurrencySkipCooldown::OnClick() {
    PlayDefaultClickSound();
    SkipCooldownPopup* popup = skipPopup.get();
    // Paid and skipped together, or neither: the wallet is asked again now, not at enable.
    if (currencyNeeded > 0 && !StoreSystem::CurrencyTransactionManager::Spend(skipCost, [popup] {
            if (popup != nullptr) {
                popup->SkipEntireCooldown();
            }
        })) {
        CurrencyNotAvailablePopUpHelper::ShowCurrencyNotAvailablePopUp(skipCost);
    }
    // The popup closes whether the payment went through or was refused.
    if (popup != nullptr) {
        popup->Close();
    }
}

void CurrencySkipCooldown::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(currenctyText);
    map.Remap(skipPopup);
}

} // namespace Zentavo::UI
