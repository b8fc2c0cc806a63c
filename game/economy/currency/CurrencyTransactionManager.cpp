/*
 * Pays single prices and lists of prices. Both Spend overloads end in SpendOne, which picks the
 * payment by category: the wallet, the ads layer or the price's own action. A list is tested on
 * totals merged into clones but paid from its original entries, with a waiting price moved to the
 * front and the instant ones left to a callback that runs after it.
 */
#include "game/economy/currency/CurrencyTransactionManager.h"

#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/economy/currency/SelfControlledCurrency.h"
#include "game/economy/store/StoreEventManager.h"

#include <algorithm>
#include <typeinfo>

namespace Zentavo::StoreSystem {

namespace {

// Wraps the caller's callback so that an ads layer that reports success twice pays only once.
CurrencyTransactionManager::Callback Once(CurrencyTransactionManager::Callback callback) {
    // Copies of the returned function share this one holder, so a run through one copy empties it
    // for the others.
    auto pending = std::make_shared<CurrencyTransactionManager::Callback>(std::move(callback));
    return [pending] {
        if (*pending) {
            // Taken out before the run, so a callback that leads back here finds nothing left to
            // call.
            const CurrencyTransactionManager::Callback run = std::move(*pending);
            *pending = nullptr;
            run();
        }
    };
}

CurrencyList WithoutEntry(const CurrencyList& currencies, std::size_t skipped) {
    CurrencyList rest;
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        if (i != skipped) {
            rest.push_back(currencies[i]);
        }
    }
    return rest;
}

} // namespace

bool CurrencyTransactionManager::Spend(const std::shared_ptr<Currency>& currency,
                                       Callback callbackOnSuccess) {
    if (currency == nullptr) {
        return false;
    }
    return SpendOne(*currency, callbackOnSuccess ? Once(std::move(callbackOnSuccess)) : Callback());
}

bool CurrencyTransactionManager::SpendOne(Currency& currency, const Callback& callbackOnSuccess) {
    if (!currency.IsCurrencyAvailable()) {
        return false;
    }
    switch (currency.CurrencyCategory()) {
    case Common::CurrencyCategory::LocalCurrency: {
        auto& local = static_cast<LocalCurrencyBase&>(currency);
        if (!Common::Currency::LocalCurrencyManager_SO::Instance().Spend(local.LocalCurrencyType(),
                                                                         local.Price())) {
            return false;
        }
        break;
    }
    case Common::CurrencyCategory::AdCurrency:
        // Without an ads layer to show the video the payment could never complete: report it unpaid.
        return EventManager::ShowRewardedVideo(callbackOnSuccess ? callbackOnSuccess : Callback([] {}));
    case Common::CurrencyCategory::SelfControlled:
        static_cast<SelfControlledCurrency&>(currency).OnBuyAction();
        break;
    default:
        return true;
    }
    if (callbackOnSuccess) {
        callbackOnSuccess();
    }
    return true;
}

CurrencyList CurrencyTransactionManager::AggregateArray(const CurrencyList& currencies) {
    CurrencyList merged;
    for (const auto& currency : currencies) {
        // A null entry also fails this cast and is kept, so the availability test later rejects
        // the whole list.
        const auto* local = dynamic_cast<const LocalCurrencyBase*>(currency.get());
        if (local == nullptr) {
            merged.push_back(currency);
            continue;
        }
        // Cash 100, gold 5 and cash 50 become cash 150 and gold 5.
        const auto same =
            std::find_if(merged.begin(), merged.end(), [local](const std::shared_ptr<Currency>& entry) {
                return entry != nullptr && typeid(*entry) == typeid(*local);
            });
        if (same == merged.end()) {
            merged.push_back(local->Clone());
        } else {
            // Equal dynamic types make the downcast valid, and the entry is a clone made above, so
            // the caller's price keeps its amount.
            static_cast<LocalCurrencyBase&>(**same).AddPrice(local->Price());
        }
    }
    return merged;
}

bool CurrencyTransactionManager::CheckCurrencyAvailability(const CurrencyList& currencies) {
    return std::all_of(currencies.begin(), currencies.end(), [](const std::shared_ptr<Currency>& currency) {
        return currency != nullptr && currency->IsCurrencyAvailable();
    });
}

bool CurrencyTransactionManager::CheckCurrencyAvailabilityWithAggregate(const CurrencyList& currencies) {
    return CheckCurrencyAvailability(AggregateArray(currencies));
}

bool CurrencyTransactionManager::Spend(const CurrencyList& currencies, Callback callbackOnSuccess) {
    // The availability test passes an empty list, while front() below needs at least one entry.
    if (currencies.empty()) {
        return false;
    }
    if (!CheckCurrencyAvailabilityWithAggregate(currencies)) {
        return false;
    }
    // Lists with a null entry were turned away by the test above, so entries can be dereferenced
    // from here on.
    const auto waiting =
        std::count_if(currencies.begin(), currencies.end(),
                      [](const std::shared_ptr<Currency>& c) { return !c->CanProcessInstant(); });
    if (waiting > 1) {
        return false;
    }
    CurrencyList ordered = currencies;
    // Gold, video, cash becomes video, gold, cash: the stable sort keeps the instant prices in the
    // caller's order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const std::shared_ptr<Currency>& a, const std::shared_ptr<Currency>& b) {
                         return !a->CanProcessInstant() && b->CanProcessInstant();
                     });
    const Callback done = callbackOnSuccess ? Once(std::move(callbackOnSuccess)) : Callback();

    if (!ordered.front()->CanProcessInstant()) {
        const CurrencyList instant = WithoutEntry(ordered, 0);
        // Captures by value, because the video may end after this call has returned. For a lone
        // video the instant list is empty, passes the test, and the callback runs straight away.
        const auto afterWatched = [instant, done] {
            // The world went on while the video played: pay only if everything can still be paid.
            if (!CheckCurrencyAvailabilityWithAggregate(instant)) {
                return;
            }
            PayInstantPrices(instant);
            if (done) {
                done();
            }
        };
        // This Once keeps a repeated success report from charging the instant prices again; the
        // one inside done guards only the caller's callback.
        return SpendOne(*ordered.front(), Once(afterWatched));
    }

    PayInstantPrices(ordered);
    if (done) {
        done();
    }
    return true;
}

// Both calls come right after a test of the merged totals, which is why the single results are not
// read.
void CurrencyTransactionManager::PayInstantPrices(const CurrencyList& prices) {
    for (const auto& price : prices) {
        SpendOne(*price, Callback());
    }
}

} // namespace Zentavo::StoreSystem
