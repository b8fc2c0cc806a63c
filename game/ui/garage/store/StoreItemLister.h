#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::StoreSystem {
class StoreItem;
}

namespace Zentavo::UI {

class LayoutHelperManager;
class StoreItemUI;

// A list of store offers: one card per offer, made once at the first enable from the card
// template each offer names, and enabled and disabled with the list.
class StoreItemLister : public ElementBase {
public:
    engine::WeakRef<engine::Transform> spawnTransform;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    const std::vector<StoreSystem::StoreItem*>& StoreItems() const { return storeItems; }
    const std::vector<engine::WeakRef<StoreItemUI>>& StoreItemUIs() const { return storeItemUIs; }

protected:
    StoreItemLister() = default;
    StoreItemLister(const StoreItemLister& other)
        : ElementBase(other), spawnTransform(other.spawnTransform),
          layoutHelperManager(other.layoutHelperManager) {}

    virtual std::vector<StoreSystem::StoreItem*> GetStoreItems() = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    std::vector<engine::WeakRef<StoreItemUI>> storeItemUIs;
    std::vector<StoreSystem::StoreItem*> storeItems;
};

} // namespace Zentavo::UI
