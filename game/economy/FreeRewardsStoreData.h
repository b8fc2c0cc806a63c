#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>

namespace Zentavo::StoreSystem {

// Where the player stands on the free-rewards ladder: the next free offer, and the cooldown that
// runs after its last step.
class FreeRewardsStoreData {
public:
    FreeRewardsStoreData() = default;
    FreeRewardsStoreData(int index, std::shared_ptr<Common::UnbiasedTimerObject> timer)
        : index(index), unbiasedTimerObject(std::move(timer)) {}

    int index = 0;
    std::shared_ptr<Common::UnbiasedTimerObject> unbiasedTimerObject;

    static void Describe(engine::reflect::Describer<FreeRewardsStoreData>& d) {
        d.Field("index", "i", &FreeRewardsStoreData::index);
        d.Field("unbiasedTimerObject", "ut", &FreeRewardsStoreData::unbiasedTimerObject);
    }
};

} // namespace Zentavo::StoreSystem
