#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Display text: numbers, scores, times and names turned into the texts the screens show.
//
// Every helper here is stateless and main-thread agnostic. Amounts are grouped by thousands with ","
// from 1000 up (negative amounts are not grouped) and are 64-bit, so the largest wallet never wraps;
// a fractional part shows its first two decimals ("1,234.50", "3.06"), cut, never rounded up. Texts
// are UTF-8 and counted by characters, never by bytes.

namespace Zentavo::Common {

// Number and name formatting for the screens; see the banner above.
class StringHelper {
public:
    // Material property ids of the two decal slots of a car body ("_DecalRight", "_DecalLeft").
    static int DecalRight();
    static int DecalLeft();

    // Index k holds k with at least two digits: "00" ... "99", "100".
    static const std::array<std::string, 101>& cached_0_60();
    // Index k holds k with at least three digits: "000" ... "099", "100".
    static const std::array<std::string, 101>& Cached3Digits();

    // 0 to 100 with at least two digits; anything else "00".
    static std::string NumberDoubleDigit(int value);
    // 0 to 100 with at least three digits; anything else in plain digits.
    static std::string GetCached3Digits(std::int64_t value);

    // The amount with thousands grouping.
    template <std::integral I> static std::string Score(I score) { return GroupThousands(ToInt64(score)); }
    // The whole part grouped, then "." and the first two decimals when they are not both zero (never for
    // negative amounts).
    static std::string Score(double score);
    // The same, reading the decimals the float itself holds (0.29f shows "0.29", not its widened
    // double's "0.28").
    static std::string Score(float score);

    // The value as a float, to the nearest hundredth, ties to the even hundredth.
    static double Get2DecimalNumber(double value);

    // Names of 12 characters or more become their first 8 characters, "..." and their last 2.
    static std::string ShortenUsername(std::string_view userName);
    // The first character in upper case, the rest in lower case.
    static std::string ToTitleCase(std::string_view stringToConvert);

    static std::string CreateString(std::string_view val) { return std::string(val); }
    // The shortest text that reads back as the same float ("2", "0.1").
    static std::string CreateString(float val);
    // The text with val inserted before the character at index (0 to its length); std::out_of_range
    // for another index.
    static std::string InsertString(std::string_view mainString, int index, char32_t val);
    static bool CompareStrings(std::string_view str0, std::string_view str1) { return str0 == str1; }
    static bool IsOdd(int value) { return (value & 1) != 0; }

    static std::string GroupThousands(std::int64_t value);

private:
    template <std::integral I> static std::int64_t ToInt64(I value) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
            return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? std::numeric_limits<std::int64_t>::max()
                       : static_cast<std::int64_t>(value);
        } else {
            return static_cast<std::int64_t>(value);
        }
    }
};

} // namespace Zentavo::Common
