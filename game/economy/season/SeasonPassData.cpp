/*
 * Holds one season's window and reward tracks and answers week questions by plain arithmetic on
 * the start time. The variants that take a time do the work, and Now supplies them with the online
 * clock, so the same sums can be run for any moment.
 */
#include "game/economy/season/SeasonPassData.h"

#include "game/economy/season/SeasonPassPremiumReward.h"
#include "game/foundation/save/DateTimeCodecs.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"
#include "game/foundation/time/OnlineTime.h"

#include <cmath>

namespace Zentavo::StoreSystem {

SeasonPassData::SeasonPassData(std::string id, std::int32_t seed, engine::DateTime startTime,
                               engine::DateTime endTime, Common::RewardList standartRewards,
                               Common::RewardList extraRewards)
    : id(std::move(id)), seed(seed), startTime(startTime), endTime(endTime),
      standartRewards(std::move(standartRewards)), extraRewards(std::move(extraRewards)) {}

int SeasonPassData::CurrentWeekAt(engine::DateTime now) const {
    // Ten days after the start, 10 / 7 = 1.43 gives week 1. Truncation goes toward zero, so a time
    // less than seven days before the start also gives 0, not -1.
    return static_cast<int>(std::trunc((now - startTime).TotalDays() / 7.0));
}

engine::DateTime SeasonPassData::NextWeekStartTimeAt(engine::DateTime now) const {
    // On day 10 the week is 1, so the result is 1 * 7 + 7 = 14 days after the start.
    return startTime + engine::TimeSpan(CurrentWeekAt(now) * 7 + 7, 0, 0, 0);
}

void SeasonPassData::DropReward(bool extra, std::size_t level) {
    Common::RewardList& rewards = extra ? extraRewards : standartRewards;
    if (level < rewards.size()) {
        // The entry is emptied rather than erased, because erasing it would move every later
        // reward down one level.
        rewards[level] = nullptr;
    }
}

engine::DateTime SeasonPassData::Now() {
    return Common::OnlineTime::Instance().Now();
}

void SeasonPassData::Describe(engine::reflect::Describer<SeasonPassData>& d) {
    d.Field("id", "id", &SeasonPassData::id);
    d.Field("seed", "sd", &SeasonPassData::seed);
    d.Field("startTime", "st", &SeasonPassData::startTime);
    d.Field("endTime", "et", &SeasonPassData::endTime);
    d.Field("standartRewards", "sr", &SeasonPassData::standartRewards);
    d.Field("extraRewards", "er", &SeasonPassData::extraRewards);
    Managers::RegisterAbstractSubTypeConverters::InitializeAll();
}

} // namespace Zentavo::StoreSystem
