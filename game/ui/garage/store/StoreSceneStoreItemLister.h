#pragma once

#include "game/economy/StoreEnums.h"
#include "game/ui/garage/store/StoreItemLister.h"

namespace Zentavo::UI {

// The offers of one store tab (cash, gold or fuel), in the order the store's content lists them.
class StoreSceneStoreItemLister final : public StoreItemLister {
public:
    StoreSystem::StoreCategory storeCategory = StoreSystem::StoreCategory::CASH;

    StoreSceneStoreItemLister() = default;
    StoreSceneStoreItemLister(const StoreSceneStoreItemLister&) = default;

protected:
    std::vector<StoreSystem::StoreItem*> GetStoreItems() override;
};

} // namespace Zentavo::UI
