#include "game/economy/cards/Card.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/CarCard.h"
#include "game/economy/cards/CustomizationItemCard.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/cards/PerformancePartCard.h"
#include "game/economy/cards/VirtualCard.h"
#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::StoreSystem {

std::string Card::CardTypeName() const {
    return Common::LocalizationHelper::GetTranslation(Common::EnumName(CardType()));
}

void Card::Describe(engine::reflect::Describer<Card>& d) {
    d.Field("count", "cnt", &Card::count).Default(1);
    d.Field("probabilityFactor", "pf", &Card::probabilityFactor).Default(1.0f);
    d.Property("cardType", "l", &Card::CardType).Discriminator();
    // Registered as soon as any card is described. Virtual cards are in the family too, so designers
    // can place one in a reward or a guaranteed slot.
    using engine::reflect::PolymorphicRegistry;
    PolymorphicRegistry::Register<Card, CarCard>(static_cast<int>(StoreSystem::CardType::CAR));
    PolymorphicRegistry::Register<Card, PerformancePartCard>(
        static_cast<int>(StoreSystem::CardType::PERFORMANCE_PART));
    PolymorphicRegistry::Register<Card, CustomizationItemCard>(
        static_cast<int>(StoreSystem::CardType::CUSTOMIZATION_ITEM));
    PolymorphicRegistry::Register<Card, LocalCurrencyCard>(
        static_cast<int>(StoreSystem::CardType::LOCAL_CURRENCY));
    PolymorphicRegistry::Register<Card, VirtualCard>(static_cast<int>(StoreSystem::CardType::VIRTUAL_CARD));
}

} // namespace Zentavo::StoreSystem
