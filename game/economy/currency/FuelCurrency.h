#pragma once

#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/foundation/text/CurrencyStringConverter.h"

namespace Zentavo::StoreSystem {

// A price in fuel, shown as a count ("x1" and the fuel icon) rather than as an amount.
class FuelCurrency final
    : public LocalCurrencyKind<FuelCurrency, Common::LocalCurrencyType::FUEL, PriceKind::Fuel> {
public:
    explicit FuelCurrency(double amount = 0.0) : LocalCurrencyKind(amount) {}

    std::string CurrencyCode() const override {
        return std::string(Common::CurrencyStringConverter::FuelCurrency());
    }
    // "x", the amount in its shortest decimal form, the code.
    std::string PriceWithCurrencyCode() const override;

    static void Describe(engine::reflect::Describer<FuelCurrency>& d) { d.Base<LocalCurrencyBase>(); }
};

} // namespace Zentavo::StoreSystem
