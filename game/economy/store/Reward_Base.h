#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/cards/Card.h"
#include "game/economy/store/RewardResult.h"
#include "game/foundation/common/EconomyEnums.h"

#include <memory>
#include <string>
#include <vector>

// Rewards: what the game hands out for a win, a purchase, a season-pass level or a daily login.
//
// Rules of use:
//   - GiveReward applies the reward at once (cards change the catalogue or the wallet and ask their
//     database to be saved) and reports what was given; starting the presentation is the caller's;
//   - the guaranteed rewards and their card types are what screens may promise before giving;
//   - documents name the concrete kind under "l" (RewardType).
// Main thread only.

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::Common {

// The abstract reward; see the banner above.
class Reward_Base {
public:
    virtual ~Reward_Base() = default;

    virtual StoreSystem::RewardResult GiveReward() = 0;
    // The cards the reward gives for sure.
    virtual StoreSystem::CardList GetGuaranteedRewards() const = 0;
    // The kinds of card the reward gives for sure.
    virtual std::vector<StoreSystem::CardType> GetGuaranteedRewardTypes() const = 0;
    // Whether the reward can give cards of that car.
    virtual bool CheckCarRewardIsExist(const CarSystem::CarDatabase_SO* car) const = 0;
    virtual std::string Name() const = 0;
    virtual Common::RewardType RewardType() const = 0;

    // The picture the reward screens show: a sprite address, and a sprite name for the built-in one.
    const std::string& RewardDisplaySprite() const { return rewardDisplaySprite; }
    const std::string& RewardDisplaySpriteNonAddressable() const { return rewardDisplaySpriteNonAddressable; }

    static void Describe(engine::reflect::Describer<Reward_Base>& d);

protected:
    Reward_Base() = default;

private:
    std::string rewardDisplaySprite;
    std::string rewardDisplaySpriteNonAddressable;
};

using RewardList = std::vector<std::shared_ptr<Reward_Base>>;

} // namespace Zentavo::Common
