#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>

namespace Zentavo::StoreSystem {

// Where the player stands on the free-rewards ladder: the next step, and the cooldown after the last.
struct FreeRewardsStoreData {
    int index = 0;
    std::shared_ptr<Zentavo::Common::UnbiasedTimerObject> unbiasedTimerObject;

    FreeRewardsStoreData() = default;
    FreeRewardsStoreData(int index, std::shared_ptr<Zentavo::Common::UnbiasedTimerObject> timer)
        : index(index), unbiasedTimerObject(std::move(timer)) {}

    static void Describe(engine::reflect::Describer<FreeRewardsStoreData>& d) {
        d.Field("index", "i", &FreeRewardsStoreData::index);
        d.Field("unbiasedTimerObject", "ut", &FreeRewardsStoreData::unbiasedTimerObject);
    }
};

} // namespace Zentavo::StoreSystem
