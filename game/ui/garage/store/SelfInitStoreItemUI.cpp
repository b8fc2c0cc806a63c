/*
 * Passes the card's own offer to Init, so storeItem_field must be set first.
 */
#include "game/ui/garage/store/SelfInitStoreItemUI.h"

namespace Zentavo::UI {

void SelfInitStoreItemUI::FirstInit() {
    StoreItemUI::FirstInit();
    Init(storeItem_field, 0);
}

} // namespace Zentavo::UI
