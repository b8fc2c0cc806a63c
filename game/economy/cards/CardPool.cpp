/*
 * Binds the pool kinds to the card type numbers that tell them apart in documents, and holds the
 * part of CardPool that doesn't depend on a key type. The drawing itself is left to the
 * subclasses.
 */
#include "game/economy/cards/CardPool.h"

#include "engine/random/Random.h"
#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/CarCardPool.h"
#include "game/economy/cards/CustomizationItemCardPool.h"
#include "game/economy/cards/LocalCurrencyPool.h"
#include "game/economy/cards/PerformancePartPool.h"
#include "game/economy/cards/VirtualCardPool.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

namespace Zentavo::StoreSystem {

namespace {

// Listed for start-up, which registers every family before anything is read.
void RegisterCardPoolFamily() {
    using engine::reflect::PolymorphicRegistry;
    // The number given for a class has to agree with its CardType(), because that property is the
    // discriminator described below; CustomizationItemCardPool, for one, returns
    // CUSTOMIZATION_ITEM.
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

// The initializer matters for its side effect: it lists the family during static initialization.
// Nothing reads the bool, hence maybe_unused.
[[maybe_unused]] const bool RegisterCardPoolFamilyListed =
    Managers::RegisterAbstractSubTypeConverters::ListFamily(&RegisterCardPoolFamily);

} // namespace

// Forwards to the pure virtual overload, so a subclass has one draw to implement and both calls
// follow the same rule.
std::shared_ptr<Card> CardPool::GetCard() const {
    return GetCard(engine::Random::Shared());
}

void CardPool::Describe(engine::reflect::Describer<CardPool>& d) {
    d.Field("probabilityArray", "pa", &CardPool::probabilityArray);
    d.Property("cardType", "l", &CardPool::CardType).Discriminator();
    Managers::RegisterAbstractSubTypeConverters::InitializeAll();
}

} // namespace Zentavo::StoreSystem
