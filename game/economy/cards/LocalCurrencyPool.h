/*
 * Supplies CardPoolOf with the card type and the key for currency cards.
 */
#pragma once

#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/LocalCurrencyCard.h"

namespace Zentavo::StoreSystem {

// Currency cards by wallet currency.
class LocalCurrencyPool final : public CardPoolOf<Common::LocalCurrencyType, LocalCurrencyCard> {
public:
    StoreSystem::CardType CardType() const override { return CardType::LOCAL_CURRENCY; }
    Common::LocalCurrencyType GetEnumOfObject(const LocalCurrencyCard& card) const override {
        // The amount plays no part in the key: cards of 500 and 1000 CASH share a sub-pool and
        // compete there by their own weights.
        return card.LocalCurrencyType();
    }

    static void Describe(engine::reflect::Describer<LocalCurrencyPool>& d) { DescribePool(d); }
};

} // namespace Zentavo::StoreSystem
