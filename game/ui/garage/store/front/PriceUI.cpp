/*
 * Shows a store front's price and hides its panel when the text is blank, by the same test
 * SetTextAndHidePanelIfEmpty uses.
 */
#include "game/ui/garage/store/front/PriceUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/ui/garage/store/front/SetTextAndHidePanelIfEmpty.h"

namespace Zentavo::StoreSystem {

void PriceUI::Init(const std::string& text) {
    ShowPanel(!SetTextAndHidePanelIfEmpty::IsBlank(text));
    // Written even when blank, so a hidden panel doesn't keep the former price.
    SetDealText(text);
}

void PriceUI::SetDealText(const std::string& text) {
    if (engine::Text* label = priceText.get()) {
        label->SetText(text);
    }
}

void PriceUI::RemapReferences(const engine::CloneMap& map) {
    StoreInfoItemBase::RemapReferences(map);
    map.Remap(priceText);
}

} // namespace Zentavo::StoreSystem
