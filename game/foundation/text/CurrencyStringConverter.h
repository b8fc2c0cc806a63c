#pragma once

#include "game/foundation/common/EconomyEnums.h"
#include "game/foundation/text/StringHelper.h"

#include <array>
#include <concepts>
#include <string>
#include <string_view>

namespace Zentavo::Common {

// Amounts of the local currencies as display text, with the currency's inline icon right before the
// number ("<sprite=1>12,500"). The icon texts double as the currency codes of the price kinds.
class CurrencyStringConverter {
public:
    // Indexed by LocalCurrencyType.
    static constexpr std::array<std::string_view, 4> CurrencyIcons = {"<sprite=1>", "<sprite=0>", "Ticket",
                                                                      "<sprite=2>"};

    static std::string_view CashCurrency() { return CurrencyIcons[0]; }
    static std::string_view GoldCurrency() { return CurrencyIcons[1]; }
    static std::string_view TicketCurrency() { return CurrencyIcons[2]; }
    static std::string_view FuelCurrency() { return CurrencyIcons[3]; }

    // The icon of a currency; std::out_of_range for a number that is no currency.
    static std::string_view Icon(int currencyInt) {
        return CurrencyIcons.at(static_cast<std::size_t>(currencyInt));
    }
    static std::string_view Icon(LocalCurrencyType currency) { return Icon(static_cast<int>(currency)); }

    template <std::integral I> static std::string ToCurrency(I value) { return StringHelper::Score(value); }
    static std::string ToCurrency(double value) { return StringHelper::Score(value); }
    static std::string ToCurrency(float value) { return StringHelper::Score(value); }

    template <std::integral I> static std::string ToCurrencyWithIcon(I value, int currencyInt) {
        return std::string(Icon(currencyInt)) + ToCurrency(value);
    }
    static std::string ToCurrencyWithIcon(double value, int currencyInt) {
        return std::string(Icon(currencyInt)) + ToCurrency(value);
    }
    static std::string ToCurrencyWithIcon(float value, int currencyInt) {
        return std::string(Icon(currencyInt)) + ToCurrency(value);
    }
};

} // namespace Zentavo::Common
