#include "game/economy/cards/CardPool.h"

#include "engine/random/Random.h"
#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/CarCardPool.h"
#include "game/economy/cards/CustomizationItemCardPool.h"
#include "game/economy/cards/LocalCurrencyPool.h"
#include "game/economy/cards/PerformancePartPool.h"
#include "game/economy/cards/VirtualCardPool.h"

namespace Zentavo::StoreSystem {

std::shared_ptr<Card> CardPool::GetCard() const {
    return GetCard(engine::Random::Shared());
}

void CardPool::Describe(engine::reflect::Describer<CardPool>& d) {
    d.Field("probabilityArray", "pa", &CardPool::probabilityArray);
    d.Property("cardType", "l", &CardPool::CardType).Discriminator();
    using engine::reflect::PolymorphicRegistry;
    PolymorphicRegistry::Register<CardPool, CarCardPool>(static_cast<int>(StoreSystem::CardType::CAR));
    PolymorphicRegistry::Register<CardPool, PerformancePartPool>(
        static_cast<int>(StoreSystem::CardType::PERFORMANCE_PART));
    PolymorphicRegistry::Register<CardPool, CustomizationItemCardPool>(
        static_cast<int>(StoreSystem::CardType::CUSTOMIZATION_ITEM));
    PolymorphicRegistry::Register<CardPool, LocalCurrencyPool>(
        static_cast<int>(StoreSystem::CardType::LOCAL_CURRENCY));
    PolymorphicRegistry::Register<CardPool, VirtualCardPool>(
        static_cast<int>(StoreSystem::CardType::VIRTUAL_CARD));
}

} // namespace Zentavo::StoreSystem
