/*
 * Gives the store labels their common way to show or hide a panel.
 */
#include "game/ui/garage/store/front/StoreInfoItemBase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zentavo::StoreSystem {

void StoreInfoItemBase::ShowPanel(bool show) {
    // Without a set panel the label's own transform is stored, and later calls reuse it.
    if (!panel) {
        panel = engine::WeakRef<engine::Transform>(transform());
    }
    if (engine::Transform* target = panel.get()) {
        target->gameObject()->SetActive(show);
    }
}

// Derived labels call this from their overrides, or the panel would be missed.
void StoreInfoItemBase::RemapReferences(const engine::CloneMap& map) {
    map.Remap(panel);
}

} // namespace Zentavo::StoreSystem
