#pragma once

#include "game/economy/store/Reward_Base.h"

#include <memory>

namespace Zentavo::StoreSystem {

// One card as a reward. A virtual card is turned into the card it stands for when given.
class CardReward final : public Common::Reward_Base {
public:
    CardReward() = default;
    explicit CardReward(std::shared_ptr<Card> card) : card(std::move(card)) {}

    // The card given (a virtual card's concrete card); monostate when there was nothing to give.
    RewardResult GiveReward() override;
    // The card as stored, a virtual card unresolved.
    CardList GetGuaranteedRewards() const override;
    std::vector<StoreSystem::CardType> GetGuaranteedRewardTypes() const override { return {}; }
    // The card is a car card of that car.
    bool CheckCarRewardIsExist(const CarSystem::CarDatabase_SO* car) const override;
    std::string Name() const override;
    Common::RewardType RewardType() const override { return Common::RewardType::CardReward; }

    const std::shared_ptr<Card>& GetCard() const { return card; }

    static void Describe(engine::reflect::Describer<CardReward>& d);

private:
    std::shared_ptr<Card> card;
};

} // namespace Zentavo::StoreSystem
