/*
 * Ties an amount to the gold wallet. Its type also keeps gold apart from other currencies when a
 * list is merged, since merging compares concrete types.
 */
#pragma once

#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/foundation/text/CurrencyStringConverter.h"

namespace Zentavo::StoreSystem {

// A price in gold.
class GoldCurrency final
    : public LocalCurrencyKind<GoldCurrency, Common::LocalCurrencyType::GOLD, PriceKind::Gold> {
public:
    explicit GoldCurrency(double amount = 0.0) : LocalCurrencyKind(amount) {}

    std::string CurrencyCode() const override {
        return std::string(Common::CurrencyStringConverter::GoldCurrency());
    }

    // The amount and the kind are both described through this base.
    static void Describe(engine::reflect::Describer<GoldCurrency>& d) { d.Base<LocalCurrencyBase>(); }
};

} // namespace Zentavo::StoreSystem
