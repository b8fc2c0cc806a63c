/*
 * Fills an offer's extra-cash badge, hiding it at exactly 0, and holds the culture-free number
 * formatting that DealUI shares.
 */
#include "game/ui/garage/store/front/ExtraCashUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/LocalizedText.h"

#include <charconv>

namespace Zentavo::StoreSystem {

namespace {

template <class F> std::string Shortest(F value) {
    // A shortest double takes at most 24 characters, so 64 always suffice and the error code isn't
    // read. to_chars writes no terminator; the end pointer bounds the string.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof(digits), value);
    return std::string(digits, written.ptr);
}

} // namespace

std::string ExtraCashUI::InvariantNumber(double value) {
    return Shortest(value);
}

// Widening to double first would turn 12.1f into "12.100000381469727".
std::string ExtraCashUI::InvariantNumber(float value) {
    return Shortest(value);
}

void ExtraCashUI::Init(double extraCash) {
    if (extraCash == 0.0) {
        ShowPanel(false);
        return;
    }
    if (engine::LocalizedText* label = text.get()) {
        label->SetParameter("0", InvariantNumber(extraCash));
    }
    ShowPanel(true);
}

void ExtraCashUI::RemapReferences(const engine::CloneMap& map) {
    StoreInfoItemBase::RemapReferences(map);
    map.Remap(text);
}

} // namespace Zentavo::StoreSystem
