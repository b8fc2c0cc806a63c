#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/economy/currency/Currency.h"
#include "game/shell/ui/Button_Base.h"

#include <memory>

namespace Zentavo::UI {

class CurrencyButtonController;
class LayoutHelperManager;

// A button that takes a price. It owns one CurrencyButtonController and leaves to its subclasses only
// what the price is (GetCurrencies, read afresh at every enable) and what happens once it is paid
// (OnSpendSuccess). A price in wallet currencies never greys its button: it stays clickable while the
// player is short, and the click opens the not-available popup. Only a price with a rewarded video
// follows its availability.
class SpendCurrencyButton : public Button_Base {
public:
    engine::WeakRef<engine::Text> priceText;
    engine::WeakRef<LayoutHelperManager> priceLayoutHelper;

    ~SpendCurrencyButton() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnClick() override;

    // Pays the price (or opens the popup of what is missing), as a click does, without its sound.
    void TrySpend();

    CurrencyButtonController* Controller() const { return currencyButtonController.get(); }

protected:
    SpendCurrencyButton();
    SpendCurrencyButton(const SpendCurrencyButton& other);

    virtual void OnSpendSuccess() = 0;
    // At least one price.
    virtual StoreSystem::CurrencyList GetCurrencies() = 0;
    virtual void OnCurrencyAvailableChangedAction(bool available);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::unique_ptr<CurrencyButtonController> currencyButtonController;
};

} // namespace Zentavo::UI
