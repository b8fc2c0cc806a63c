/*
 * A price that passes the availability test every time: paying it runs an empty action, after
 * which the transaction code calls the success callback at once.
 */
#pragma once

#include "game/economy/currency/SelfControlledCurrency.h"

namespace Zentavo::StoreSystem {

// Costs nothing and is always available.
class FreeCurrency final : public SelfControlledCurrency {
public:
    FreeCurrency() = default;

    double Price() const override { return 0.0; }
    std::string CurrencyCode() const override { return "FREE"; }
    bool IsCurrencyAvailable() const override { return true; }
    bool CanProcessInstant() const override { return true; }
    void OnBuyAction() override {}
    PriceKind Kind() const override { return PriceKind::Free; }

    // Describes Currency directly, since the class in between declares no fields.
    static void Describe(engine::reflect::Describer<FreeCurrency>& d) { d.Base<Currency>(); }
};

} // namespace Zentavo::StoreSystem
