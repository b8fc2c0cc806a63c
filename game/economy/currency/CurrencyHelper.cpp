/*
 * Joins the display texts of a price list into one string; null entries are skipped, and the last
 * price also ends with a line break.
 */
#include "game/economy/currency/CurrencyHelper.h"

namespace Zentavo::StoreSystem {

std::string CurrencyHelper::GetString(const CurrencyList& currencies) {
    std::string text;
    for (const auto& currency : currencies) {
        if (currency != nullptr) {
            text += currency->PriceWithCurrencyCode() + "\n";
        }
    }
    return text;
}

} // namespace Zentavo::StoreSystem
