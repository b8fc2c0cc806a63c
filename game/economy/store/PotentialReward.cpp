/*
 * Rolls a percent chance to decide whether a listed reward is handed out.
 */
#include "game/economy/store/PotentialReward.h"

#include "engine/random/Random.h"

namespace Zentavo::Common {

bool PotentialReward::IsRewardReady() const {
    return IsRewardReady(engine::Random::Shared());
}

bool PotentialReward::IsRewardReady(engine::RandomGenerator& generator) const {
    // The comparison is strict: with a chance of 25, a draw of 24.9 succeeds and 25.0 fails.
    return generator.Range(0.0f, 100.0f) < probability;
}

void PotentialReward::Describe(engine::reflect::Describer<PotentialReward>& d) {
    d.Field("reward", "", &PotentialReward::reward);
    d.Field("Probability", "", &PotentialReward::probability);
}

} // namespace Zentavo::Common
