/*
 * Shows the marks of the stats that an upgrade type improves and refreshes the layouts around
 * them.
 */
#include "game/ui/garage/AdvantagesUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/CarUpgradeValueHelper.h"

namespace Zentavo::UI {

void AdvantagesUI::SetAdvantages(Common::CarUpgradeType upgradeType) {
    for (int stat = 0; stat < StatCount; ++stat) {
        // The loop index is also cast to CarStatType, so the entries must be stored in the order
        // of that enum's values.
        LayoutHelperManager* entry = advantages[static_cast<std::size_t>(stat)].get();
        if (entry == nullptr) {
            continue;
        }
        const bool improves =
            CarUpgradeValueHelper::Weight(upgradeType, static_cast<Common::CarStatType>(stat)) > 0.0f;
        entry->gameObject()->SetActive(improves);
        if (improves) {
            entry->EnableAndDisableLayoutImmediately();
        }
    }
    // Runs after the loop, when the visibility and layout of all entries are settled.
    if (LayoutHelperManager* outer = advantagesLayoutHelperManager.get()) {
        outer->EnableAndDisableLayoutImmediately();
    }
}

// A copied element still holds the references of its source; each must be remapped here, including
// any added later.
void AdvantagesUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& entry : advantages) {
        map.Remap(entry);
    }
    map.Remap(advantagesLayoutHelperManager);
}

} // namespace Zentavo::UI
