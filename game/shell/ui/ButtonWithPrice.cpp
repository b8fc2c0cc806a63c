/*
 * Writes the price into a label held by weak reference, doing nothing when the label is gone, and
 * remaps that reference for clones.
 */
#include "game/shell/ui/ButtonWithPrice.h"

#include "engine/core/CloneMap.h"

namespace Zentavo::UI {

void ButtonWithPrice::SetPriceText(const std::string& value) {
    if (engine::Text* text = priceText.get()) {
        text->SetText(value);
    }
}

void ButtonWithPrice::RemapReferences(const engine::CloneMap& map) {
    map.Remap(priceText);
}

} // namespace Zentavo::UI
