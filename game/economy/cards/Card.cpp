#include "game/economy/cards/Card.h"

#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::StoreSystem {

std::string Card::CardTypeName() const {
    return Common::LocalizationHelper::GetTranslation(Common::EnumName(CardType()));
}

void Card::Describe(engine::reflect::Describer<Card>& d) {
    d.Field("count", "cnt", &Card::count).Default(1);
    d.Field("probabilityFactor", "pf", &Card::probabilityFactor).Default(1.0f);
    d.Property("cardType", "l", &Card::CardType).Discriminator();
}

} // namespace Zentavo::StoreSystem
