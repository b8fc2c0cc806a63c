/*
 * Puts a price on a text label, given either as a currency object or as a plain amount; both Init
 * overloads format their input and end in Show.
 */
#include "game/ui/garage/spend/PriceUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/text/CurrencyStringConverter.h"

namespace Zentavo::UI {

void PriceUI::Init(const std::shared_ptr<StoreSystem::Currency>& currency) {
    Show(currency ? currency->PriceWithCurrencyCode() : std::string());
}

void PriceUI::Init(double price) {
    Show(Common::CurrencyStringConverter::ToCurrency(price));
}

void PriceUI::Show(const std::string& text) {
    // An unassigned label is looked up on this same object and kept for later calls; if there is
    // none, the text is dropped.
    if (!priceText) {
        priceText = engine::WeakRef<engine::Text>(GetComponent<engine::Text>());
    }
    if (engine::Text* label = priceText.get()) {
        label->SetText(text);
    }
}

void PriceUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(priceText);
}

} // namespace Zentavo::UI
