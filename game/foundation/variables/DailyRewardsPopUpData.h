#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>

namespace Zentavo::Common {

// Where the player stands in the daily-login rewards: the last day claimed (-1 before the first) and
// the countdown to the next claim. Saved as {"lc":day,"t":timer}, a last day of -1 left out.
struct DailyRewardsPopUpData {
    int lastClaimedDay = -1;
    std::shared_ptr<UnbiasedTimerObject> dailyRewardsTimer;

    DailyRewardsPopUpData() = default;
    DailyRewardsPopUpData(int lastClaimedDay, std::shared_ptr<UnbiasedTimerObject> timer)
        : lastClaimedDay(lastClaimedDay), dailyRewardsTimer(std::move(timer)) {}

    static void Describe(engine::reflect::Describer<DailyRewardsPopUpData>& d) {
        d.Field("lastClaimedDay", "lc", &DailyRewardsPopUpData::lastClaimedDay).Default(-1);
        d.Field("dailyRewardsTimer", "t", &DailyRewardsPopUpData::dailyRewardsTimer);
    }
};

} // namespace Zentavo::Common
