#include "game/economy/currency/Currency.h"

#include "game/foundation/text/StringHelper.h"

namespace Zentavo::StoreSystem {

std::string Currency::PriceWithCurrencyCode() const {
    // The amount is grouped in 64 bits, so a price past two billion still shows its real digits.
    return CurrencyCode() + " " + Common::StringHelper::Score(Price());
}

void Currency::Describe(engine::reflect::Describer<Currency>& d) {
    d.Property("kind", "", &Currency::Kind).Discriminator();
}

} // namespace Zentavo::StoreSystem
