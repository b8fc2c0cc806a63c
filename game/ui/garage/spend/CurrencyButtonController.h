#pragma once

#include "game/economy/currency/Currency.h"
#include "game/foundation/lifecycle/ElementClassBase.h"

#include <functional>
#include <memory>

// Prices on buttons: the one small machine every price button of the game goes through.
//
// Rules of use:
//   - the owner calls Init on every enable (before OnEnableInit), with the price and its availability
//     callback; the price is merged (local currencies of one kind summed) and kept as given;
//   - while enabled, the owner hears the price's availability at once and again on every balance change
//     and on every outside event of an event-based price (a rewarded video becoming ready);
//   - a click goes to SpendOrShowCurrencyPopUp: a price that can be paid is paid through the transaction
//     manager, which debits every currency at once and then calls back exactly once; a price that
//     cannot be paid opens the popup of the first currency that is actually short and pays nothing;
//   - a second click in the same frame is ignored, whatever the first one did.
// The controller changes no interactable state itself. Owned by the button that made it; never shared.
// Main thread only.

namespace Zentavo::UI {

// The price machine of one button; see the banner above.
class CurrencyButtonController : public Common::ElementClassBase {
public:
    using AvailableChanged = std::function<void(bool)>;

    void Init(const StoreSystem::CurrencyList& currencies, AvailableChanged currencyAvailableChangedAction);
    void Init(const std::shared_ptr<StoreSystem::Currency>& currency,
              AvailableChanged currencyAvailableChangedAction);

    void OnEnableInit() override;
    void OnDisableInit() override;

    // Pays the price and then runs callbackOnSuccess, or opens the not-available popup.
    void SpendOrShowCurrencyPopUp(std::function<void()> callbackOnSuccess);

    const StoreSystem::CurrencyList& Currencies() const { return currencies; }
    bool IsCurrencyAvailable() const;

    CurrencyButtonController() = default;
    CurrencyButtonController(const CurrencyButtonController&) = delete;
    CurrencyButtonController& operator=(const CurrencyButtonController&) = delete;
    ~CurrencyButtonController() override;

private:
    void SetInteractable();
    void OnCurrencyChange(Common::LocalCurrencyType type, double difference);
    void UnregisterEventCurrencies();

    StoreSystem::CurrencyList currencies;
    // The event-based prices this controller listens to, so that it leaves exactly those.
    StoreSystem::CurrencyList registered;
    AvailableChanged currencyAvailableChangedAction;
    bool listening = false;
    // The frame of the last click, so that a second click in that frame does nothing.
    int lastClickFrame = -1;
};

} // namespace Zentavo::UI
