/*
 * Turns an item's price rule into a currency object. The base class picks the kind of price, and
 * the derived classes supply the amounts by choosing the car or the customization tables of the
 * cash constants.
 */
#include "game/catalogue/prices/DynamicItemPrice.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/economy/currency/CashCurrency.h"
#include "game/economy/currency/GoldCurrency.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

namespace {

// Looked up on each call, so no price rule holds on to the constants.
const CashConstants_SO& Cash() {
    return CarSystemConstantsHolder_SO::Instance()->CashConstants();
}

} // namespace

std::shared_ptr<StoreSystem::Currency> DynamicItemPrice::GetCurrency(Common::CarClass carClass) const {
    switch (dynamicPriceType) {
    case DynamicPriceType::Custom:
        // Shared, not copied: a change made through the result changes the rule itself, and an
        // unset custom price comes back as null.
        return customPrice;
    case DynamicPriceType::Gold:
        return std::make_shared<StoreSystem::GoldCurrency>(GetGoldValue(carClass));
    case DynamicPriceType::Cash:
        return std::make_shared<StoreSystem::CashCurrency>(GetCashValue(carClass));
    }
    // Each named case returns, so only a value outside those three gets here.
    throw std::out_of_range("unknown dynamic price type " +
                            std::to_string(Common::EnumToInt(dynamicPriceType)));
}

void DynamicItemPrice::Describe(engine::reflect::Describer<DynamicItemPrice>& d) {
    d.Field("dynamicPriceType", "", &DynamicItemPrice::dynamicPriceType);
    d.Field("priceRatio", "", &DynamicItemPrice::priceRatio);
    d.Field("customPrice", "", &DynamicItemPrice::customPrice);
}

// The last argument selects the cash table; the gold version differs only in passing false.
float CarDynamicItemPrice::GetCashValue(Common::CarClass carClass) const {
    return Cash().GetCarPrice(carClass, priceRatio, true);
}

float CarDynamicItemPrice::GetGoldValue(Common::CarClass carClass) const {
    return Cash().GetCarPrice(carClass, priceRatio, false);
}

float CustomizationItemDynamicItemPrice::GetCashValue(Common::CarClass carClass) const {
    return Cash().GetCustomizationItemPrice(carClass, priceRatio, true);
}

float CustomizationItemDynamicItemPrice::GetGoldValue(Common::CarClass carClass) const {
    return Cash().GetCustomizationItemPrice(carClass, priceRatio, false);
}

} // namespace Zentavo::CarSystem
