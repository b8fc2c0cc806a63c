/*
 * Supplies an amount that is fixed in content and does not depend on the wallet; the currency it
 * belongs to is described by the base class.
 */
#pragma once

#include "game/economy/currency/LocalCurrencyVariable_Base.h"

namespace Zentavo::Common::Currency {

// A fixed amount of one wallet currency.
class CurrencyVariableStatic final : public LocalCurrencyVariable_Base {
public:
    double Amount() const override { return amount; }

    static void Describe(engine::reflect::Describer<CurrencyVariableStatic>& d) {
        d.Base<LocalCurrencyVariable_Base>();
        d.Field("amount", "", &CurrencyVariableStatic::amount);
    }

private:
    double amount = 0.0;
};

} // namespace Zentavo::Common::Currency
