/*
 * Writes a label's text and shows its panel just while that text isn't blank; PriceUI borrows the
 * blank test.
 */
#include "game/ui/garage/store/front/SetTextAndHidePanelIfEmpty.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Zentavo::StoreSystem {

// all_of is true for an empty range, so "" is blank like " \t", while " 5" isn't. The cast matters
// because isspace is undefined for negative values, which UTF-8 bytes give where char is signed.
bool SetTextAndHidePanelIfEmpty::IsBlank(std::string_view value) {
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

void SetTextAndHidePanelIfEmpty::SetText(const std::string& value) {
    ShowPanel(!IsBlank(value));
    if (engine::Text* label = text.get()) {
        label->SetText(value);
    }
}

void SetTextAndHidePanelIfEmpty::RemapReferences(const engine::CloneMap& map) {
    StoreInfoItemBase::RemapReferences(map);
    map.Remap(text);
}

} // namespace Zentavo::StoreSystem
