/*
 * Sorts performance-part cards into groups keyed by Common::Rarity: the base template holds the
 * cards, while this class supplies the card kind and the key that belongs to a given card.
 */
#pragma once

#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/PerformancePartCard.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::StoreSystem {

// Performance-part cards by rarity.
class PerformancePartPool final : public CardPoolOf<Common::Rarity, PerformancePartCard> {
public:
    StoreSystem::CardType CardType() const override { return CardType::PERFORMANCE_PART; }
    // The part's rarity.
    Common::Rarity GetEnumOfObject(const PerformancePartCard& card) const override;

    static void Describe(engine::reflect::Describer<PerformancePartPool>& d) { DescribePool(d); }
};

} // namespace Zentavo::StoreSystem
