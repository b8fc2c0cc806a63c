#pragma once

#include "engine/reflect/ReadContext.h"

#include <string_view>

namespace Zentavo::SaveSystem {

// Range checks for values just read from a save, for the range checks types register with
// SaveTypeTraits::RegisterRangeCheck: a value outside the range the game gives it (a balance below
// zero, a fuel amount with a fraction, a count that is not a number) is reported to the read as an
// error naming the member, and put back in range, so the game never runs on it and the stored text
// is kept aside like any text that could not be read in full.
struct SaveRange {
    // Below zero becomes 0.
    static void NotBelowZero(int& value, std::string_view member, engine::reflect::ReadContext& context);
    // Below zero, NaN or infinite becomes 0.
    static void NotBelowZero(double& value, std::string_view member, engine::reflect::ReadContext& context);
    static void NotBelowZero(float& value, std::string_view member, engine::reflect::ReadContext& context);
    // As NotBelowZero, and a fraction is dropped.
    static void WholeNotBelowZero(double& value, std::string_view member,
                                  engine::reflect::ReadContext& context);
    static void WholeNotBelowZero(float& value, std::string_view member,
                                  engine::reflect::ReadContext& context);
};

} // namespace Zentavo::SaveSystem
