#include "game/economy/store/Reward_Base.h"

namespace Zentavo::Common {

void Reward_Base::Describe(engine::reflect::Describer<Reward_Base>& d) {
    d.Field("rewardDisplaySprite", "", &Reward_Base::rewardDisplaySprite).ContentOnly();
    d.Field("rewardDisplaySpriteNonAddressable", "", &Reward_Base::rewardDisplaySpriteNonAddressable).ContentOnly();
    d.Property("rewardType", "l", &Reward_Base::RewardType).Discriminator();
}

} // namespace Zentavo::Common
