/*
 * Compares two texts run by run: both are cut into stretches of digits and non-digits, and the
 * first pair of runs that differs decides. Two digit runs compare by value, other pairs byte by
 * byte. When one text is used up without a difference, the character counts decide.
 */
#include "game/foundation/text/AlphanumComparatorFast.h"

#include "engine/localization/Utf8.h"

namespace Zentavo::Helper {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The run starting at `at` in which every character is a digit or every one is not.
std::string_view RunAt(std::string_view text, std::size_t at) {
    // Needs `at` inside the text; Compare's loop condition guarantees it.
    const bool digits = IsDigit(text[at]);
    std::size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end]) == digits) {
        ++end;
    }
    return text.substr(at, end - at);
}

int Sign(long long value) {
    return (value > 0) - (value < 0);
}

int CompareNumbers(std::string_view a, std::string_view b) {
    // Drops leading zeros, so "007" becomes "7", and "0" and "000" both become empty and compare
    // equal.
    const auto significant = [](std::string_view digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    const std::string_view x = significant(a);
    const std::string_view y = significant(b);
    // Without leading zeros the longer number is the larger; at equal length text order is numeric
    // order.
    if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
    }
    return Sign(x.compare(y));
}

} // namespace

int AlphanumComparatorFast::Compare(const std::string* x, const std::string* y) const {
    if (x == nullptr || y == nullptr) {
        return 0;
    }
    return Compare(std::string_view(*x), std::string_view(*y));
}

int AlphanumComparatorFast::Compare(std::string_view x, std::string_view y) const {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < x.size() && j < y.size()) {
        const std::string_view a = RunAt(x, i);
        const std::string_view b = RunAt(y, j);
        const int result =
            IsDigit(a.front()) && IsDigit(b.front()) ? CompareNumbers(a, b) : Sign(a.compare(b));
        if (result != 0) {
            return result;
        }
        i += a.size();
        j += b.size();
    }
    // Puts "car" before "car2", and "car7" before "car007", whose runs are equal in value.
    return static_cast<int>(static_cast<long long>(engine::Utf8::Length(x)) -
                            static_cast<long long>(engine::Utf8::Length(y)));
}

} // namespace Zentavo::Helper
