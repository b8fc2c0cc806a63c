#pragma once

#include "game/economy/store/Reward_Base.h"

namespace Zentavo::StoreSystem {

// The reward that switches the elite track of the season pass on: bought in the store, it turns the
// saved season record premium until the next season resets it. It has no fields of its own; documents
// name it by its kind alone ({"l":2}).
class SeasonPassPremiumReward final : public Common::Reward_Base {
public:
    // Turns the season record premium (which announces the purchase), asks for the store variables
    // to be saved at the end of the frame and reports true. Without a season record it gives nothing.
    RewardResult GiveReward() override;
    CardList GetGuaranteedRewards() const override { return {}; }
    std::vector<StoreSystem::CardType> GetGuaranteedRewardTypes() const override { return {}; }
    bool CheckCarRewardIsExist(const CarSystem::CarDatabase_SO*) const override { return false; }
    std::string Name() const override { return "SeasonPassPremiumLocalizeHere"; }
    Common::RewardType RewardType() const override { return Common::RewardType::SeasonPassPremium; }

    // Makes the reward family know this kind; repeating it changes nothing.
    static void RegisterKind();

    static void Describe(engine::reflect::Describer<SeasonPassPremiumReward>& d) {
        d.Base<Common::Reward_Base>();
    }
};

} // namespace Zentavo::StoreSystem
