#pragma once

#include "game/economy/currency/Currency.h"

#include <functional>

namespace Zentavo::StoreSystem {

// A price that an outside event completes. Price buttons register a listener to refresh themselves
// whenever the price's availability may have changed; the listener's address is its identity, so
// the same object unregisters it.
class EventBasedCurrency : public Currency {
public:
    using AvailabilityListener = std::function<void()>;

    virtual void RegisterCallback(const void* owner, AvailabilityListener listener) = 0;
    virtual void UnRegisterCallback(const void* owner) = 0;

protected:
    EventBasedCurrency() = default;
};

// A price the ads layer completes.
class AdsManagerControlledCurrency : public EventBasedCurrency {
public:
    Common::CurrencyCategory CurrencyCategory() const override {
        return Common::CurrencyCategory::AdCurrency;
    }

protected:
    AdsManagerControlledCurrency() = default;
};

} // namespace Zentavo::StoreSystem
