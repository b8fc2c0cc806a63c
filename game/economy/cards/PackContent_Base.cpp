#include "game/economy/cards/PackContent_Base.h"

#include "engine/random/Random.h"
#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/GuaranteedPackContent.h"
#include "game/economy/cards/RandomPackContent.h"

namespace Zentavo::StoreSystem {

std::shared_ptr<Card> PackContent_Base::GetCard() const {
    return GetCard(engine::Random::Shared());
}

void PackContent_Base::Describe(engine::reflect::Describer<PackContent_Base>& d) {
    d.Property("type", "l", &PackContent_Base::Type).Discriminator();
    using engine::reflect::PolymorphicRegistry;
    PolymorphicRegistry::Register<PackContent_Base, RandomPackContent>(RandomType);
    PolymorphicRegistry::Register<PackContent_Base, GuaranteedPackContent>(GuaranteedType);
}

} // namespace Zentavo::StoreSystem
