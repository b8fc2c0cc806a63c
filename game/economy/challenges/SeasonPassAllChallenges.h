#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/challenges/SeasonPassChallengeGroup.h"
#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>
#include <vector>

namespace Zentavo::StoreSystem {

// Every challenge of the player's season: the group of the day with the countdown to the next daily
// draw, and one group per week of the season, week 1 first. The countdown to the next week is not
// saved: it is made again at every start of the game.
class SeasonPassAllChallenges {
public:
    SeasonPassAllChallenges() = default;
    // The timers start empty.
    SeasonPassAllChallenges(std::vector<SeasonPassChallengeGroup> weeklyChallenges,
                            SeasonPassChallengeGroup dailyChallenges)
        : DailyChallenges(std::move(dailyChallenges)), WeeklyChallenges(std::move(weeklyChallenges)) {}

    SeasonPassChallengeGroup DailyChallenges;
    // Id "SPDT".
    std::shared_ptr<Common::UnbiasedTimerObject> DailyChallengesTimer;
    std::vector<SeasonPassChallengeGroup> WeeklyChallenges;
    // Id "SPWT".
    std::shared_ptr<Common::UnbiasedTimerObject> NextWeeklyChallengeTimer;

    static void Describe(engine::reflect::Describer<SeasonPassAllChallenges>& d);
};

} // namespace Zentavo::StoreSystem
