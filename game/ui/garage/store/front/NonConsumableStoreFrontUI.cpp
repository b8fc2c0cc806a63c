/*
 * Switches a buy-once offer's front between its price and the translated "already bought" text.
 * InitAwake hides the deal badge, InitStart stores the price and draws, and DealWithUI redraws
 * from the stored price and the subclass's bought flag.
 */
#include "game/ui/garage/store/front/NonConsumableStoreFrontUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/ui/garage/store/front/DealUI.h"
#include "game/ui/garage/store/front/PriceUI.h"

namespace Zentavo::StoreSystem {

void NonConsumableStoreFrontUI::InitAwake() {
    if (DealUI* badge = deal.get()) {
        badge->gameObject()->SetActive(false);
    }
}

void NonConsumableStoreFrontUI::InitStart(std::shared_ptr<Currency> itemPrice) {
    // Stored before drawing, because DealWithUI reads the member.
    price = std::move(itemPrice);
    DealWithUI();
}

// Can be called again once the flag changes. A missing label or badge is skipped, and with no
// price stored an unbought offer keeps the label's former text.
void NonConsumableStoreFrontUI::DealWithUI() {
    PriceUI* label = priceUI.get();
    if (Common::BoolVariable::ValueOf(IsItemBoughtVariable())) {
        if (DealUI* badge = deal.get()) {
            badge->ShowPanel(false);
        }
        if (label != nullptr) {
            label->Init(Common::LocalizationHelper::GetTranslation("ALREADY_BOUGHT"));
        }
        return;
    }
    if (label != nullptr && price) {
        label->Init(price->PriceWithCurrencyCode());
    }
}

void NonConsumableStoreFrontUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(priceUI);
    map.Remap(deal);
}

} // namespace Zentavo::StoreSystem
