/*
 * Shows and pays out an amount of one currency. CardObject() decides the amount, either stored or
 * computed from the best unlocked class, and both the label and the payout ask it afresh. A
 * look-up card can therefore pay more than it showed earlier if the player has progressed in
 * between.
 */
#include "game/economy/cards/LocalCurrencyCard.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/cards/BestUnlockedClass.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringHelper.h"

#include <stdexcept>

namespace Zentavo::StoreSystem {

std::string LocalCurrencyCard::Name() const {
    return std::string(Common::CurrencyStringConverter::Icon(localCurrencyType)) +
           Common::StringHelper::Score(CardObject());
}

std::string LocalCurrencyCard::ModelName() const {
    // Code that walks mixed cards through the Card interface has to check CardType() before asking
    // for a model name.
    throw std::logic_error("a currency card has no model name");
}

std::string LocalCurrencyCard::CardTypeName() const {
    // The enumerator's name serves as the translation key, so renaming an enumerator changes the
    // text that is looked up.
    return Common::LocalizationHelper::GetTranslation(Common::EnumName(localCurrencyType));
}

double LocalCurrencyCard::CardObject() const {
    // A fixed amount returns here, before the unlocked class and the price constants are
    // consulted.
    if (!isLookUp) {
        return cardObject;
    }
    const Common::CarClass best = BestUnlockedClass::Get();
    const float reward = CarSystem::CarSystemConstantsHolder_SO::Instance()->CashConstants().GetRewardedPrice(
        best, Common::RaceType::STREET);
    // The stored amount is ignored in this mode. The product is formed in float and then widened,
    // without rounding: a reward of 250 with a factor of 1.5 gives 375.
    return static_cast<double>(reward * _isLookUpFactor);
}

const std::string* LocalCurrencyCard::IconAtlasedSprite() const {
    return Common::UIElementsConstantsHolder_SO::Instance().GetLocalCurrencySprite(localCurrencyType,
                                                                                   cardObject);
}

void LocalCurrencyCard::OnCardEarned() {
    // A stored 500 with a count of 3 makes a single Add of 1500. The amount is looked up once, so
    // all copies pay the same.
    Common::Currency::LocalCurrencyManager_SO::Instance().Add(localCurrencyType, CardObject() * Count());
}

void LocalCurrencyCard::Describe(engine::reflect::Describer<LocalCurrencyCard>& d) {
    DescribeCardOf(d);
    d.Field("localCurrencyType", "lct", &LocalCurrencyCard::localCurrencyType);
    d.Field("isLookUp", "", &LocalCurrencyCard::isLookUp).ContentOnly();
    d.Field("isLookUpFactor", "", &LocalCurrencyCard::_isLookUpFactor).ContentOnly();
}

} // namespace Zentavo::StoreSystem
