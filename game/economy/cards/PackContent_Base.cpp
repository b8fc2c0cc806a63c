#include "game/economy/cards/PackContent_Base.h"

#include "engine/random/Random.h"

namespace Zentavo::StoreSystem {

std::shared_ptr<Card> PackContent_Base::GetCard() const {
    return GetCard(engine::Random::Shared());
}

void PackContent_Base::Describe(engine::reflect::Describer<PackContent_Base>& d) {
    d.Property("type", "l", &PackContent_Base::Type).Discriminator();
}

} // namespace Zentavo::StoreSystem
