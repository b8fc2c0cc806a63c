/*
 * Draws a limited offer's stock badge from its count: the sprite is chosen first, then the text is
 * updated, and the panel is shown last.
 */
#include "game/ui/garage/store/front/StockUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

namespace Zentavo::StoreSystem {

// Shows the panel for each count, 0 included, unlike DealUI and ExtraCashUI, which hide theirs at
// 0.
void StockUI::InitAlways(int count) {
    SetBackgroundImage(count == 0 ? outOfStockSprite : inStockSprite);
    SetStockText(count);
    ShowPanel(true);
}

void StockUI::SetStockText(int count) {
    const bool inStock = count >= 1;
    if (engine::Image* background = backgroundImage.get()) {
        background->SetEnabled(!inStock);
    }
    if (engine::LocalizedText* label = stockText.get()) {
        if (auto* shown = label->GetComponent<engine::Text>()) {
            shown->SetEnabled(!inStock);
        }
        if (inStock) {
            // Set from 1 up, so a count of 3 passes "3"; at 0 the parameter keeps its former
            // value.
            label->SetParameter("0", std::to_string(count));
        }
    }
}

void StockUI::SetBackgroundImage(const std::string& sprite) {
    if (engine::Image* background = backgroundImage.get()) {
        background->SetSpriteName(sprite);
    }
}

// The base call covers the panel; both references declared here have to be added to it.
void StockUI::RemapReferences(const engine::CloneMap& map) {
    StoreInfoItemBase::RemapReferences(map);
    map.Remap(stockText);
    map.Remap(backgroundImage);
}

} // namespace Zentavo::StoreSystem
