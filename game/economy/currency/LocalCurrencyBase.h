#pragma once

#include "game/economy/currency/Currency.h"

#include <memory>

namespace Zentavo::StoreSystem {

// A price in one of the four wallet currencies; it can be paid when the wallet holds at least the
// amount, and paying it completes at once.
class LocalCurrencyBase : public Currency {
public:
    Common::CurrencyCategory CurrencyCategory() const override {
        return Common::CurrencyCategory::LocalCurrency;
    }
    double Price() const override { return price; }
    bool IsCurrencyAvailable() const override;
    bool CanProcessInstant() const override { return true; }

    // A new price of the same concrete kind and amount.
    virtual std::shared_ptr<LocalCurrencyBase> Clone() const = 0;
    virtual Common::LocalCurrencyType LocalCurrencyType() const = 0;

    // Only for clones made while merging a list of prices: a price in a data asset never changes.
    void AddPrice(double amount) { price += amount; }

    static void Describe(engine::reflect::Describer<LocalCurrencyBase>& d);

protected:
    explicit LocalCurrencyBase(double amount) : price(amount) {}

    double price = 0.0;
};

// The concrete local kinds share everything but their wallet currency and code.
template <class Self, Common::LocalCurrencyType Type, PriceKind KindValue>
class LocalCurrencyKind : public LocalCurrencyBase {
public:
    std::shared_ptr<LocalCurrencyBase> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    Common::LocalCurrencyType LocalCurrencyType() const override { return Type; }
    PriceKind Kind() const override { return KindValue; }

protected:
    explicit LocalCurrencyKind(double amount) : LocalCurrencyBase(amount) {}
};

} // namespace Zentavo::StoreSystem
