/*
 * Writes fuel as a count: std::to_chars gives the shortest exact digits, so 1.0 starts the text
 * with "x1" and 2.5 with "x2.5".
 */
#include "game/economy/currency/FuelCurrency.h"

#include <charconv>

namespace Zentavo::StoreSystem {

std::string FuelCurrency::PriceWithCurrencyCode() const {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof(digits), Price());
    return "x" + std::string(digits, written.ptr) + CurrencyCode();
}

} // namespace Zentavo::StoreSystem
