/*
 * Fits the generic card pool to car cards: the base is given the class as its key, and the
 * override here tells it which key a card belongs to.
 */
#pragma once

#include "game/economy/cards/CarCard.h"
#include "game/economy/cards/CardPool.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::StoreSystem {

// Car cards by car class.
class CarCardPool final : public CardPoolOf<Common::CarClass, CarCard> {
public:
    StoreSystem::CardType CardType() const override { return CardType::CAR; }
    // The car's class.
    Common::CarClass GetEnumOfObject(const CarCard& card) const override;

    static void Describe(engine::reflect::Describer<CarCardPool>& d) { DescribePool(d); }
};

} // namespace Zentavo::StoreSystem
