/*
 * Binds a card to its offer and passes that offer on to the buy button and the extra parts. Init
 * hands out the data; the enable and disable steps then run the card's own base step first and its
 * parts after it. Parts whose references are empty are skipped.
 */
#include "game/ui/garage/store/StoreItemUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/NamedButton.h"
#include "game/ui/garage/store/StoreItemBuyButton.h"
#include "game/ui/garage/store/StoreItemExtendedUI.h"

#include <string>

namespace Zentavo::UI {

void StoreItemUI::Init(StoreSystem::StoreItem* item, int index) {
    storeItem = item;
    _index = index;
    if (StoreItemBuyButton* buy = storeItemBuyButton.get()) {
        buy->storeItem = item;
        buy->_index = index;
        // The reported name tells the cards of a list apart.
        if (auto* named = buy->GetComponent<engine::NamedButton>()) {
            // The index is appended to the present name, so "Buy" with index 3 becomes "Buy3".
            // Init is meant to run once per card, as a further call would append again.
            named->buttonName += std::to_string(index);
        }
    }
    for (const auto& extended : extendedUIs) {
        if (StoreItemExtendedUI* live = extended.get()) {
            live->Init(item);
        }
    }
}

void StoreItemUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (StoreItemBuyButton* buy = storeItemBuyButton.get()) {
        buy->OnEnableInit();
    }
    for (const auto& extended : extendedUIs) {
        if (StoreItemExtendedUI* live = extended.get()) {
            live->OnEnableInit();
        }
    }
}

void StoreItemUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    // Skips a button that was already disabled by other means.
    if (StoreItemBuyButton* buy = storeItemBuyButton.get(); buy != nullptr && buy->Enabled()) {
        buy->OnDisableInit();
    }
    for (const auto& extended : extendedUIs) {
        if (StoreItemExtendedUI* live = extended.get(); live != nullptr && live->Enabled()) {
            live->OnDisableInit();
        }
    }
}

void StoreItemUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& extended : extendedUIs) {
        map.Remap(extended);
    }
    map.Remap(storeItemBuyButton);
}

} // namespace Zentavo::UI
