/*
 * Puts numbers read from a save back into range and reports each change to the read context. The
 * int check stands alone, while the float and double checks share Clamp, with a flag for whole
 * amounts. A value already in range is left alone and reports nothing.
 */
#include "game/foundation/save/SaveRange.h"

#include <cmath>
#include <string>

namespace Zentavo::SaveSystem {

namespace {

template <class V> std::string Text(V value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return std::to_string(value);
}

// Negative and non-finite values are caught before rounding, so -0.5 becomes 0 and not -1. With
// whole set, 2.75 is reported and becomes 2.
template <class V>
void Clamp(V& value, bool whole, std::string_view member, engine::reflect::ReadContext& context) {
    V fixed = value;
    if (!std::isfinite(value) || value < V(0)) {
        fixed = V(0);
    } else if (whole) {
        fixed = std::floor(value);
    }
    // NaN equals nothing, so it never passes this test and is always reported.
    if (fixed == value) {
        return;
    }
    context.Error(std::string(member) + " cannot be " + Text(value) +
                  (whole ? " (a whole amount, not below 0)" : " (not below 0)") + "; " + Text(fixed) +
                  " is taken");
    value = fixed;
}

} // namespace

// An int can hold neither NaN nor a fraction, so the sign is all there is to test.
void SaveRange::NotBelowZero(int& value, std::string_view member, engine::reflect::ReadContext& context) {
    if (value < 0) {
        context.Error(std::string(member) + " cannot be " + std::to_string(value) +
                      " (not below 0); 0 is taken");
        value = 0;
    }
}

void SaveRange::NotBelowZero(double& value, std::string_view member, engine::reflect::ReadContext& context) {
    Clamp(value, false, member, context);
}

void SaveRange::NotBelowZero(float& value, std::string_view member, engine::reflect::ReadContext& context) {
    Clamp(value, false, member, context);
}

void SaveRange::WholeNotBelowZero(double& value, std::string_view member,
                                  engine::reflect::ReadContext& context) {
    Clamp(value, true, member, context);
}

void SaveRange::WholeNotBelowZero(float& value, std::string_view member,
                                  engine::reflect::ReadContext& context) {
    Clamp(value, true, member, context);
}

} // namespace Zentavo::SaveSystem
