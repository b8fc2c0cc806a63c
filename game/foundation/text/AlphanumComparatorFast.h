#pragma once

#include <string>
#include <string_view>

namespace Zentavo::Helper {

// Orders names the way people read them: runs of digits compare as numbers, so "car2" comes before
// "car10"; other runs compare as text. Digit runs of any length compare exactly (by value, without
// converting them to a machine integer).
class AlphanumComparatorFast {
public:
    // Negative, zero or positive as x sorts before, with or after y; 0 when either is missing.
    int Compare(const std::string* x, const std::string* y) const;
    int Compare(std::string_view x, std::string_view y) const;

    // For std::sort and ordered containers.
    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

} // namespace Zentavo::Helper
