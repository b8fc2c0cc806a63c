#include "game/economy/currency/Currency.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/currency/CashCurrency.h"
#include "game/economy/currency/FreeCurrency.h"
#include "game/economy/currency/FuelCurrency.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/economy/currency/RaceEventCurrency.h"
#include "game/economy/currency/RewardedVideoCurrency.h"
#include "game/economy/currency/TicketCurrency.h"
#include "game/foundation/text/StringHelper.h"

namespace Zentavo::StoreSystem {

std::string Currency::PriceWithCurrencyCode() const {
    // The amount is grouped in 64 bits, so a price past two billion still shows its real digits.
    return CurrencyCode() + " " + Common::StringHelper::Score(Price());
}

void Currency::Describe(engine::reflect::Describer<Currency>& d) {
    d.Property("kind", "", &Currency::Kind).Discriminator();
    // The kinds join the family as soon as any price is described, so no document can meet a price
    // before its kinds are known.
    using engine::reflect::PolymorphicRegistry;
    PolymorphicRegistry::Register<Currency, CashCurrency>(static_cast<int>(PriceKind::Cash));
    PolymorphicRegistry::Register<Currency, GoldCurrency>(static_cast<int>(PriceKind::Gold));
    PolymorphicRegistry::Register<Currency, TicketCurrency>(static_cast<int>(PriceKind::Ticket));
    PolymorphicRegistry::Register<Currency, FuelCurrency>(static_cast<int>(PriceKind::Fuel));
    PolymorphicRegistry::Register<Currency, RewardedVideoCurrency>(
        static_cast<int>(PriceKind::RewardedVideo));
    PolymorphicRegistry::Register<Currency, FreeCurrency>(static_cast<int>(PriceKind::Free));
    PolymorphicRegistry::Register<Currency, RaceEventCurrency>(static_cast<int>(PriceKind::RaceEvent));
}

} // namespace Zentavo::StoreSystem
