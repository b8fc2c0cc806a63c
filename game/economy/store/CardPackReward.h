#pragma once

#include "game/economy/store/Reward_Base.h"

namespace Zentavo::StoreSystem {

class CardPack;

// A card pack as a reward: giving it opens the pack and gives every drawn card.
class CardPackReward final : public Common::Reward_Base {
public:
    CardPackReward() = default;
    explicit CardPackReward(CardPack* pack) : cardPack(pack) {}

    // The drawn cards in slot order, each already given.
    RewardResult GiveReward() override;
    // The cards of the pack's guaranteed slots.
    CardList GetGuaranteedRewards() const override;
    // A guaranteed slot gives its card's kind; a random slot with one kind at 100 gives the kind of a
    // card drawn from it; other random slots give nothing.
    std::vector<StoreSystem::CardType> GetGuaranteedRewardTypes() const override;
    // Some random slot has a pool holding a card of that car; guaranteed slots are not looked at.
    bool CheckCarRewardIsExist(const CarSystem::CarDatabase_SO* car) const override;
    // The translated "PACK".
    std::string Name() const override;
    Common::RewardType RewardType() const override { return Common::RewardType::PackReward; }

    CardPack* GetCardPack() const { return cardPack; }

    static void Describe(engine::reflect::Describer<CardPackReward>& d);

private:
    CardPack* cardPack = nullptr;
};

} // namespace Zentavo::StoreSystem
