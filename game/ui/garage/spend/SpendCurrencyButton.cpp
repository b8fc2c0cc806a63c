/*
 * Connects a priced button to its CurrencyButtonController, which tracks availability and takes
 * the payment. Each enable fetches the prices from the subclass, hands them to the controller and
 * shows the first one on the label. A click goes through TrySpend to the controller, and a
 * successful payment comes back as OnSpendSuccess.
 */
#include "game/ui/garage/spend/SpendCurrencyButton.h"

#include "engine/core/CloneMap.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/spend/CurrencyButtonController.h"

#include <algorithm>

namespace Zentavo::UI {

SpendCurrencyButton::SpendCurrencyButton() = default;

// A copy is a new button: it makes its own controller at its first init.
SpendCurrencyButton::SpendCurrencyButton(const SpendCurrencyButton& other)
    : Button_Base(other), priceText(other.priceText), priceLayoutHelper(other.priceLayoutHelper) {}

// Defined here because the unique_ptr needs the complete CurrencyButtonController to delete it,
// and the header only declares that class.
SpendCurrencyButton::~SpendCurrencyButton() = default;

void SpendCurrencyButton::FirstInit() {
    Button_Base::FirstInit();
    currencyButtonController = std::make_unique<CurrencyButtonController>();
}

void SpendCurrencyButton::OnEnableInit() {
    Button_Base::OnEnableInit();
    // Uses the controller without a check, so FirstInit has to run before the first enable. Init
    // comes before the controller's own enable, which then already has the prices and the
    // callback.
    currencyButtonController->Init(GetCurrencies(),
                                   [this](bool available) { OnCurrencyAvailableChangedAction(available); });
    const auto& prices = currencyButtonController->Currencies();
    if (engine::Text* label = priceText.get(); label != nullptr && !prices.empty() && prices.front()) {
        label->SetText(prices.front()->PriceWithCurrencyCode());
    }
    // The layout is refreshed after the text is set, so it measures the new price.
    if (LayoutHelperManager* layout = priceLayoutHelper.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    currencyButtonController->OnEnableInit();
}

void SpendCurrencyButton::OnDisableInit() {
    Button_Base::OnDisableInit();
    if (currencyButtonController) {
        currencyButtonController->OnDisableInit();
    }
}

void SpendCurrencyButton::OnClick() {
    Button_Base::OnClick();
    TrySpend();
}

void SpendCurrencyButton::TrySpend() {
    if (!currencyButtonController) {
        return;
    }
    // A video may pay after the button is gone: the payout then finds no button and does nothing.
    const engine::WeakRef<SpendCurrencyButton> self(this);
    currencyButtonController->SpendOrShowCurrencyPopUp([self] {
        if (SpendCurrencyButton* button = self.get()) {
            button->OnSpendSuccess();
        }
    });
}

// For a gold price, available = false changes nothing and the button stays clickable; if the list
// contains an ad currency, the same call disables it. One ad entry among several prices is enough.
void SpendCurrencyButton::OnCurrencyAvailableChangedAction(bool available) {
    const StoreSystem::CurrencyList prices = GetCurrencies();
    const bool hasAd =
        std::any_of(prices.begin(), prices.end(), [](const std::shared_ptr<StoreSystem::Currency>& c) {
            return c != nullptr && c->CurrencyCategory() == Common::CurrencyCategory::AdCurrency;
        });
    if (hasAd) {
        SetInteractable(available);
    }
}

void SpendCurrencyButton::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(priceText);
    map.Remap(priceLayoutHelper);
}

} // namespace Zentavo::UI
