#include "game/economy/cards/Card.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/CarCard.h"
#include "game/economy/cards/CustomizationItemCard.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/cards/PerformancePartCard.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"
#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::StoreSystem {

namespace {

// Listed for start-up, which registers every family before anything is read.
void RegisterCardFamily() {
    // A virtual card has no entry: it is read only where a member names the virtual card type itself
    // (the virtual card pool), never through a plain card member.
    using engine::reflect::PolymorphicRegistry;
    PolymorphicRegistry::Register<Card, CarCard>(static_cast<int>(StoreSystem::CardType::CAR));
    PolymorphicRegistry::Register<Card, PerformancePartCard>(
        static_cast<int>(StoreSystem::CardType::PERFORMANCE_PART));
    PolymorphicRegistry::Register<Card, CustomizationItemCard>(
        static_cast<int>(StoreSystem::CardType::CUSTOMIZATION_ITEM));
    PolymorphicRegistry::Register<Card, LocalCurrencyCard>(
        static_cast<int>(StoreSystem::CardType::LOCAL_CURRENCY));
}

[[maybe_unused]] const bool RegisterCardFamilyListed =
    Managers::RegisterAbstractSubTypeConverters::ListFamily(&RegisterCardFamily);

} // namespace

std::string Card::CardTypeName() const {
    return Common::LocalizationHelper::GetTranslation(Common::EnumName(CardType()));
}

void Card::Describe(engine::reflect::Describer<Card>& d) {
    d.Field("count", "cnt", &Card::count).Default(1);
    d.Field("probabilityFactor", "pf", &Card::probabilityFactor).Default(1.0f);
    d.Property("cardType", "l", &Card::CardType).Discriminator();
    Managers::RegisterAbstractSubTypeConverters::InitializeAll();
}

} // namespace Zentavo::StoreSystem
