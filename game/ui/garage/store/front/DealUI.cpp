/*
 * Fills an offer's deal badge with its percentage and shows it, or hides it at exactly 0. The
 * number goes through ExtraCashUI's float overload, which keeps 12.1f as "12.1".
 */
#include "game/ui/garage/store/front/DealUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/garage/store/front/ExtraCashUI.h"

namespace Zentavo::StoreSystem {

void DealUI::Init(float percentage) {
    if (percentage == 0.0f) {
        ShowPanel(false);
        return;
    }
    if (engine::LocalizedText* label = dealText.get()) {
        label->SetParameter("0", ExtraCashUI::InvariantNumber(percentage));
    }
    ShowPanel(true);
}

void DealUI::RemapReferences(const engine::CloneMap& map) {
    StoreInfoItemBase::RemapReferences(map);
    map.Remap(dealText);
}

} // namespace Zentavo::StoreSystem
