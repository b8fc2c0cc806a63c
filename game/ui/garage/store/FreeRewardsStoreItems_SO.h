#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/store/StoreItem.h"

#include <string_view>
#include <vector>

namespace Zentavo::StoreSystem {
class StoreItem;
}

namespace Zentavo::UI {

// The free offers of the free-rewards ladder, in the order they are taken.
class FreeRewardsStoreItems_SO final : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "FreeRewardsStoreItems_SO";

    const std::vector<StoreSystem::StoreItem*>& StoreItems() const { return storeItems; }

    static void Describe(engine::reflect::Describer<FreeRewardsStoreItems_SO>& d) {
        d.Field("storeItems", "", &FreeRewardsStoreItems_SO::storeItems);
    }

private:
    std::vector<StoreSystem::StoreItem*> storeItems;
};

} // namespace Zentavo::UI
