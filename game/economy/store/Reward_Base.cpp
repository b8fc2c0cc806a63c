/*
 * Ties the card and pack rewards to their RewardType numbers and describes the data rewards share,
 * so a document's number can be turned into a concrete class. Static initialisation only lists the
 * registering function; the registrations happen when that function is called.
 */
#include "game/economy/store/Reward_Base.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/store/CardPackReward.h"
#include "game/economy/store/CardReward.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

namespace Zentavo::Common {

namespace {

// Listed for start-up, which registers every family before anything is read. The elite season pass
// lists its own kind of reward.
void RegisterRewardFamily() {
    using engine::reflect::PolymorphicRegistry;
    // The number must equal what the class's own RewardType() returns, because that value is the
    // discriminator.
    PolymorphicRegistry::Register<Reward_Base, StoreSystem::CardReward>(
        static_cast<int>(Common::RewardType::CardReward));
    PolymorphicRegistry::Register<Reward_Base, StoreSystem::CardPackReward>(
        static_cast<int>(Common::RewardType::PackReward));
}

// Exists for the side effect of its initialiser.
[[maybe_unused]] const bool rewardFamilyListed =
    Managers::RegisterAbstractSubTypeConverters::ListFamily(&RegisterRewardFamily);

} // namespace

void Reward_Base::Describe(engine::reflect::Describer<Reward_Base>& d) {
    d.Field("rewardDisplaySprite", "", &Reward_Base::rewardDisplaySprite).ContentOnly();
    d.Field("rewardDisplaySpriteNonAddressable", "", &Reward_Base::rewardDisplaySpriteNonAddressable)
        .ContentOnly();
    d.Property("rewardType", "l", &Reward_Base::RewardType).Discriminator();
    Managers::RegisterAbstractSubTypeConverters::InitializeAll();
}

} // namespace Zentavo::Common
