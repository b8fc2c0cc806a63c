#pragma once

#include "game/economy/cards/Card.h"
#include "game/economy/cards/VirtualCardObjectBase.h"

#include <memory>

namespace Zentavo::StoreSystem {

// A card that stands for another: the pools and rewards that draw it hand out its dynamic card
// instead. Earned as it is, it gives nothing.
class VirtualCard final : public CardOf<std::shared_ptr<VirtualCardObjectBase>> {
public:
    VirtualCard() = default;
    VirtualCard(int count, float probabilityFactor, std::shared_ptr<VirtualCardObjectBase> object)
        : CardOf(count, probabilityFactor, std::move(object)) {}

    StoreSystem::CardType CardType() const override { return CardType::VIRTUAL_CARD; }
    std::string Name() const override { return {}; }
    std::string ModelName() const override { return {}; }
    void OnCardEarned() override {}

    const std::shared_ptr<VirtualCardObjectBase>& VirtualCardObject() const { return cardObject; }
    // The concrete card it stands for now; null when there is none.
    std::shared_ptr<Card> Resolve() const {
        return cardObject == nullptr ? nullptr : cardObject->GetDynamicCard();
    }

    static void Describe(engine::reflect::Describer<VirtualCard>& d) { DescribeCardOf(d); }
};

} // namespace Zentavo::StoreSystem
