#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <functional>
#include <memory>

// Payments: the one way prices are paid.
//
// Rules of use:
//   - everything is tested before anything is paid: a price or list that cannot be paid as a whole
//     pays nothing and calls nothing, and Spend answers false;
//   - a list is judged on its merged totals (AggregateArray: cash 100 and cash 50 need 150);
//   - a price that waits for an outside event (a rewarded video) is paid first and the instant prices
//     only once that event has succeeded; they are tested again then, and if the wallet can no longer
//     pay them all, nothing more is paid and the caller's callback is not called, so a watched video
//     never hands out goods that were not paid for;
//   - a list may hold at most one such waiting price;
//   - the caller's callback runs at most once per payment.
// The manager keeps no state between calls. Main thread only.

namespace Zentavo::StoreSystem {

// The payment component of the persistent start-up objects; see the banner above.
class CurrencyTransactionManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    using Callback = std::function<void()>;

    void InitAwake() override {}
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    // False when nothing was paid; true when paid, or when the payment started and waits for its
    // outside event.
    static bool Spend(const std::shared_ptr<Currency>& currency, Callback callbackOnSuccess);
    // False when nothing was paid: an empty list, something not available, or more than one price
    // that waits for an outside event.
    static bool Spend(const CurrencyList& currencies, Callback callbackOnSuccess);

    // A new list with the local prices of one concrete kind merged into one clone each, in order of
    // first appearance; other prices are kept as they are. The given prices never change.
    static CurrencyList AggregateArray(const CurrencyList& currencies);
    // Every price is available now (true for an empty list).
    static bool CheckCurrencyAvailability(const CurrencyList& currencies);
    static bool CheckCurrencyAvailabilityWithAggregate(const CurrencyList& currencies);

private:
    static bool SpendOne(Currency& currency, const Callback& callbackOnSuccess);
    static void PayInstantPrices(const CurrencyList& prices);
};

} // namespace Zentavo::StoreSystem
