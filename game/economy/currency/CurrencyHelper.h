#pragma once

#include "game/economy/currency/Currency.h"

#include <string>

namespace Zentavo::StoreSystem {

// Text for a list of prices, as race buttons show their entry prices.
class CurrencyHelper {
public:
    // Each price's display text followed by a line break, in list order; "" for an empty list.
    static std::string GetString(const CurrencyList& currencies);
};

} // namespace Zentavo::StoreSystem
