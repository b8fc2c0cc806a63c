#pragma once

#include "engine/random/RandomGenerator.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/store/Reward_Base.h"

#include <memory>

namespace Zentavo::Common {

// A reward listed on a race with its chance in percent.
class PotentialReward {
public:
    const std::shared_ptr<Reward_Base>& Reward() const { return reward; }
    float Probability() const { return probability; }

    // A uniform draw in [0, 100] below the chance: 100 fails only on a draw of exactly 100, 0 never
    // succeeds.
    bool IsRewardReady() const;
    bool IsRewardReady(engine::RandomGenerator& generator) const;

    static void Describe(engine::reflect::Describer<PotentialReward>& d);

    std::shared_ptr<Reward_Base> reward;
    float probability = 0.0f;
};

} // namespace Zentavo::Common
