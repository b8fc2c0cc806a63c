/*
 * Ties an amount to the cash wallet; the availability test, cloning and merging come from the
 * shared local-currency base, and only the display code is supplied here.
 */
#pragma once

#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/foundation/text/CurrencyStringConverter.h"

namespace Zentavo::StoreSystem {

// A price in cash.
class CashCurrency final
    : public LocalCurrencyKind<CashCurrency, Common::LocalCurrencyType::CASH, PriceKind::Cash> {
public:
    explicit CashCurrency(double amount = 0.0) : LocalCurrencyKind(amount) {}

    std::string CurrencyCode() const override {
        return std::string(Common::CurrencyStringConverter::CashCurrency());
    }

    // Naming LocalCurrencyBase passes over the template in between, which describes no fields of
    // its own.
    static void Describe(engine::reflect::Describer<CashCurrency>& d) { d.Base<LocalCurrencyBase>(); }
};

} // namespace Zentavo::StoreSystem
