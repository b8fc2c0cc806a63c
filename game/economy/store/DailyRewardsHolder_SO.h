#pragma once

#include "engine/assets/DataAsset.h"
#include "game/economy/store/Reward_Base.h"

namespace Zentavo::Common {

// The rewards of the daily-login calendar, in day order.
class DailyRewardsHolder_SO final : public engine::DataAsset {
public:
    const RewardList& Rewards() const { return rewards; }

    static void Describe(engine::reflect::Describer<DailyRewardsHolder_SO>& d) {
        d.Field("rewards", "", &DailyRewardsHolder_SO::rewards);
    }

private:
    RewardList rewards;
};

} // namespace Zentavo::Common
