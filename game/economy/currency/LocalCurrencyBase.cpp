/*
 * Tests a local price against the wallet's current value and describes the stored amount.
 */
#include "game/economy/currency/LocalCurrencyBase.h"

#include "game/economy/LocalCurrencyManager_SO.h"

namespace Zentavo::StoreSystem {

// Holding exactly the price is enough: with 100 in the wallet a price of 100 passes and 101 does
// not.
bool LocalCurrencyBase::IsCurrencyAvailable() const {
    return Common::Currency::LocalCurrencyManager_SO::Instance()
               .GetCurrencyVariable(LocalCurrencyType())
               ->Value >= price;
}

void LocalCurrencyBase::Describe(engine::reflect::Describer<LocalCurrencyBase>& d) {
    d.Base<Currency>();
    d.Field("price", "", &LocalCurrencyBase::price);
}

} // namespace Zentavo::StoreSystem
