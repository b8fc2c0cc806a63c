/*
 * Describes the saved challenge groups and daily timer; NextWeeklyChallengeTimer is left out
 * because SeasonPassManager::SetUpTimers creates it anew.
 */
#include "game/economy/challenges/SeasonPassAllChallenges.h"

namespace Zentavo::StoreSystem {

void SeasonPassAllChallenges::Describe(engine::reflect::Describer<SeasonPassAllChallenges>& d) {
    d.Field("DailyChallenges", "d", &SeasonPassAllChallenges::DailyChallenges);
    d.Field("DailyChallengesTimer", "dt", &SeasonPassAllChallenges::DailyChallengesTimer);
    d.Field("WeeklyChallenges", "wc", &SeasonPassAllChallenges::WeeklyChallenges);
}

} // namespace Zentavo::StoreSystem
