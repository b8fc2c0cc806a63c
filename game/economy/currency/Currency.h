#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/currency/PriceKind.h"
#include "game/foundation/common/EconomyEnums.h"

#include <memory>
#include <string>
#include <vector>

// Prices: every cost in the game (a store offer, a race entry, an upgrade, a skipped cooldown, a free
// offer that costs one watched video) is an object of the Currency tree.
//
// Rules of use:
//   - a price answers what it costs (Price, CurrencyCode, PriceWithCurrencyCode), whether it can be
//     paid right now (IsCurrencyAvailable, read afresh every time) and whether paying it completes
//     inside the paying call (CanProcessInstant; a rewarded video does not);
//   - prices are paid only through CurrencyTransactionManager, which tests everything first;
//   - prices sit in data assets behind std::shared_ptr and are never changed there: the one mutator,
//     LocalCurrencyBase::AddPrice, is meant for clones the transaction code made itself;
//   - content files name the concrete kind under "kind" (see PriceKind).
// Main thread only.

namespace Zentavo::StoreSystem {

// The abstract price; see the banner above.
class Currency {
public:
    virtual ~Currency() = default;

    virtual Common::CurrencyCategory CurrencyCategory() const = 0;
    virtual double Price() const = 0;
    virtual std::string CurrencyCode() const = 0;
    // The code, a blank and the amount grouped by thousands, with its hundredths when it has any.
    virtual std::string PriceWithCurrencyCode() const;
    virtual bool IsCurrencyAvailable() const = 0;
    virtual bool CanProcessInstant() const = 0;

    // The content discriminator of the concrete kind.
    virtual PriceKind Kind() const = 0;

    static void Describe(engine::reflect::Describer<Currency>& d);

protected:
    Currency() = default;
    Currency(const Currency&) = default;
    Currency& operator=(const Currency&) = default;
};

using CurrencyList = std::vector<std::shared_ptr<Currency>>;

} // namespace Zentavo::StoreSystem
