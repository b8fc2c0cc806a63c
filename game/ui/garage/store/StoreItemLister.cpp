/*
 * Turns a list of offers into cards. FirstInit asks the subclass for the offers, has each card
 * built from its template and binds it to its offer; later enables and disables only pass through
 * to those cards.
 */
#include "game/ui/garage/store/StoreItemLister.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "game/economy/store/StoreItem.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/store/StoreItemCards.h"
#include "game/ui/garage/store/StoreItemUI.h"

namespace Zentavo::UI {

void StoreItemLister::FirstInit() {
    ElementBase::FirstInit();
    storeItems = GetStoreItems();
    // Both lists share their indices: a null offer or a failed card leaves an empty reference in
    // its slot, so later cards do not shift.
    storeItemUIs.assign(storeItems.size(), {});
    engine::Transform* parent = spawnTransform ? spawnTransform.get() : transform();
    for (std::size_t i = 0; i < storeItems.size(); ++i) {
        StoreSystem::StoreItem* item = storeItems[i];
        if (item == nullptr) {
            continue;
        }
        if (StoreItemUI* card = StoreItemCards::Create(item->StorePrefab(), parent)) {
            // With a null offer at i = 0, the offer at i = 1 still gets index 2.
            card->Init(item, static_cast<int>(i) + 1);
            storeItemUIs[i] = engine::WeakRef<StoreItemUI>(card);
        }
    }
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void StoreItemLister::OnEnableInit() {
    ElementBase::OnEnableInit();
    for (const auto& card : storeItemUIs) {
        if (StoreItemUI* live = card.get()) {
            live->OnEnableInit();
        }
    }
}

void StoreItemLister::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (const auto& card : storeItemUIs) {
        // A card that is already disabled is not disabled a second time.
        if (StoreItemUI* live = card.get(); live != nullptr && live->Enabled()) {
            live->OnDisableInit();
        }
    }
}

void StoreItemLister::RemapReferences(const engine::CloneMap& map) {
    map.Remap(spawnTransform);
    map.Remap(layoutHelperManager);
}

} // namespace Zentavo::UI
