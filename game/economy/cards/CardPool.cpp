#include "game/economy/cards/CardPool.h"

#include "engine/random/Random.h"

namespace Zentavo::StoreSystem {

std::shared_ptr<Card> CardPool::GetCard() const {
    return GetCard(engine::Random::Shared());
}

void CardPool::Describe(engine::reflect::Describer<CardPool>& d) {
    d.Field("probabilityArray", "pa", &CardPool::probabilityArray);
    d.Property("cardType", "l", &CardPool::CardType).Discriminator();
}

} // namespace Zentavo::StoreSystem
