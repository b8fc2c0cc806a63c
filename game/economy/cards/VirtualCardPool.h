#pragma once

#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/VirtualCard.h"

namespace Zentavo::StoreSystem {

// Virtual cards: a drawn virtual card turns into the card it stands for at that moment (a card of
// the active car), so the same pool follows the player's choice of car.
class VirtualCardPool final : public CardPoolOf<StoreSystem::VirtualCardType, VirtualCard> {
public:
    StoreSystem::CardType CardType() const override { return CardType::VIRTUAL_CARD; }
    StoreSystem::VirtualCardType GetEnumOfObject(const VirtualCard&) const override {
        return VirtualCardType::ACTIVE_CAR_DATABASE;
    }

    using CardPool::GetCard;
    std::shared_ptr<Card> GetCard(engine::RandomGenerator& generator) const override {
        std::shared_ptr<Card> drawn = CardPoolOf::GetCard(generator);
        if (const auto* virtualCard = dynamic_cast<const VirtualCard*>(drawn.get())) {
            return virtualCard->Resolve();
        }
        return drawn;
    }

    static void Describe(engine::reflect::Describer<VirtualCardPool>& d) { DescribePool(d); }
};

} // namespace Zentavo::StoreSystem
