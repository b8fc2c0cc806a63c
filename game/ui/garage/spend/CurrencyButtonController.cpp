/*
 * Holds one merged price, watches for changes that affect it, and pays it or explains what is
 * short. Balance changes and event-based prices both lead to SetInteractable, which tests the
 * whole price again and tells the owner. The registered list and the listening flag record what
 * has been subscribed, so that disabling or destroying the controller undoes just that and a
 * repeated enable does not subscribe twice.
 */
#include "game/ui/garage/spend/CurrencyButtonController.h"

#include "engine/core/Time.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/currency/EventBasedCurrency.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/ui/garage/spend/CurrencyNotAvailablePopUpHelper.h"

#include <utility>

namespace Zentavo::UI {

using StoreSystem::CurrencyTransactionManager;

// Covers a controller destroyed while still enabled: the subscriptions hold this, and would
// otherwise call into a dead object.
CurrencyButtonController::~CurrencyButtonController() {
    if (listening) {
        Common::EventManager::OnCurrencyChange.Unsubscribe(this, &CurrencyButtonController::OnCurrencyChange);
    }
    UnregisterEventCurrencies();
}

// Leaves the registrations of the old price in place; they are replaced on the next OnEnableInit,
// which is why Init comes first.
void CurrencyButtonController::Init(const StoreSystem::CurrencyList& prices,
                                    AvailableChanged currencyAvailableChanged) {
    currencyAvailableChangedAction = std::move(currencyAvailableChanged);
    currencies = CurrencyTransactionManager::AggregateArray(prices);
}

void CurrencyButtonController::Init(const std::shared_ptr<StoreSystem::Currency>& currency,
                                    AvailableChanged currencyAvailableChanged) {
    Init(StoreSystem::CurrencyList{currency}, std::move(currencyAvailableChanged));
}

void CurrencyButtonController::OnEnableInit() {
    ElementClassBase::OnEnableInit();
    // Init may have changed the price since the last enable, so the old registrations go before
    // the new ones are made.
    UnregisterEventCurrencies();
    for (const auto& currency : currencies) {
        if (auto* eventBased = dynamic_cast<StoreSystem::EventBasedCurrency*>(currency.get())) {
            eventBased->RegisterCallback(this, [this] { SetInteractable(); });
            // The shared pointer keeps the currency alive until it is unregistered, even if Init
            // replaces the price meanwhile.
            registered.push_back(currency);
        }
    }
    if (!listening) {
        Common::EventManager::OnCurrencyChange.Subscribe(this, &CurrencyButtonController::OnCurrencyChange);
        listening = true;
    }
    SetInteractable();
}

void CurrencyButtonController::OnDisableInit() {
    ElementClassBase::OnDisableInit();
    UnregisterEventCurrencies();
    if (listening) {
        Common::EventManager::OnCurrencyChange.Unsubscribe(this, &CurrencyButtonController::OnCurrencyChange);
        listening = false;
    }
}

void CurrencyButtonController::UnregisterEventCurrencies() {
    for (const auto& currency : registered) {
        if (auto* eventBased = dynamic_cast<StoreSystem::EventBasedCurrency*>(currency.get())) {
            eventBased->UnRegisterCallback(this);
        }
    }
    registered.clear();
}

bool CurrencyButtonController::IsCurrencyAvailable() const {
    // An empty price counts as unavailable, not as free. A click then reaches the popup helper,
    // which does nothing for an empty list.
    return !currencies.empty() && CurrencyTransactionManager::CheckCurrencyAvailability(currencies);
}

void CurrencyButtonController::SetInteractable() {
    if (currencyAvailableChangedAction) {
        currencyAvailableChangedAction(IsCurrencyAvailable());
    }
}

// The type is ignored: whichever balance changed, the whole price is tested again.
void CurrencyButtonController::OnCurrencyChange(Common::LocalCurrencyType /*type*/, double /*difference*/) {
    SetInteractable();
}

void CurrencyButtonController::SpendOrShowCurrencyPopUp(std::function<void()> callbackOnSuccess) {
    // One press of the pointer can reach a button twice in a frame (a double click, two listeners):
    // only the first one counts, so a price is never paid twice for one intent.
    if (lastClickFrame == engine::Time::frameCount) {
        return;
    }
    // Recorded before paying, so a call made from within callbackOnSuccess in the same frame is
    // turned away too.
    lastClickFrame = engine::Time::frameCount;
    if (IsCurrencyAvailable()) {
        CurrencyTransactionManager::Spend(currencies, std::move(callbackOnSuccess));
        return;
    }
    CurrencyNotAvailablePopUpHelper::ShowCurrencyNotAvailablePopUp(currencies);
}

} // namespace Zentavo::UI
