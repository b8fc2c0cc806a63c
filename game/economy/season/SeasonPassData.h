#pragma once

#include "engine/clock/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/store/Reward_Base.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zentavo::StoreSystem {

// One season of the season pass as the backend's title data lists it: a time window with a free
// track (standard rewards) and an elite track (extra rewards), one entry of each per level; entry i
// is the reward of level i + 1 and may be empty (no reward on that track at that level). The seed
// makes the weekly challenge draw the same for every player.
class SeasonPassData {
public:
    SeasonPassData() = default;
    SeasonPassData(std::string id, std::int32_t seed, engine::DateTime startTime, engine::DateTime endTime,
                   Common::RewardList standartRewards, Common::RewardList extraRewards);

    const std::string& ID() const { return id; }
    std::int32_t Seed() const { return seed; }
    engine::DateTime StartTime() const { return startTime; }
    engine::DateTime EndTime() const { return endTime; }
    const Common::RewardList& StandartRewards() const { return standartRewards; }
    const Common::RewardList& ExtraRewards() const { return extraRewards; }

    // Whole weeks since the start on the game clock: 0 during the first week, 1 during the second...
    int CurrentWeek() const { return CurrentWeekAt(Now()); }
    // The start plus (CurrentWeek * 7 + 7) days: when the next week begins.
    engine::DateTime NextWeekStartTime() const { return NextWeekStartTimeAt(Now()); }
    // Started strictly before now and ending strictly after it.
    bool IsCurrent() const { return IsCurrentAt(Now()); }

    int CurrentWeekAt(engine::DateTime now) const;
    engine::DateTime NextWeekStartTimeAt(engine::DateTime now) const;
    bool IsCurrentAt(engine::DateTime now) const { return startTime < now && now < endTime; }

    // Empties one entry of a track (the elite one when extra is true), as for a reward that could
    // not be read; an index past the track changes nothing.
    void DropReward(bool extra, std::size_t level);

    // Describing a season also makes the elite-track reward known to the reward family, so title data
    // can name it wherever it is read.
    static void Describe(engine::reflect::Describer<SeasonPassData>& d);

private:
    static engine::DateTime Now();

    std::string id;
    std::int32_t seed = 0;
    engine::DateTime startTime;
    engine::DateTime endTime;
    Common::RewardList standartRewards;
    Common::RewardList extraRewards;
};

} // namespace Zentavo::StoreSystem
