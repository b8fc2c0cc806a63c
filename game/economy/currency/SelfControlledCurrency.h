#pragma once

#include "game/economy/currency/Currency.h"

namespace Zentavo::StoreSystem {

// A price whose payment is an action of the price object itself.
class SelfControlledCurrency : public Currency {
public:
    Common::CurrencyCategory CurrencyCategory() const override {
        return Common::CurrencyCategory::SelfControlled;
    }
    // What paying does.
    virtual void OnBuyAction() = 0;

protected:
    SelfControlledCurrency() = default;
};

} // namespace Zentavo::StoreSystem
