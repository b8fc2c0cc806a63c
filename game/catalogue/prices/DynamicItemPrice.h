#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/economy/currency/Currency.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/common/EconomyEnums.h"

#include <memory>

namespace Zentavo::CarSystem {

// The price rule of an item: a cash or gold amount from the cash constants' tables for the item's
// class and price ratio, or a price the designer set. Computed on demand, never saved.
class DynamicItemPrice {
public:
    virtual ~DynamicItemPrice() = default;

    DynamicPriceType dynamicPriceType = DynamicPriceType::Cash;
    Common::PriceRatio priceRatio = Common::PriceRatio::Normal;
    std::shared_ptr<StoreSystem::Currency> customPrice;

    virtual float GetCashValue(Common::CarClass carClass) const = 0;
    virtual float GetGoldValue(Common::CarClass carClass) const = 0;

    // Custom gives the designer's price object itself; Cash and Gold a new price each time. Another
    // type throws std::out_of_range.
    std::shared_ptr<StoreSystem::Currency> GetCurrency(Common::CarClass carClass) const;

    static void Describe(engine::reflect::Describer<DynamicItemPrice>& d);

protected:
    DynamicItemPrice() = default;
    DynamicItemPrice(const DynamicItemPrice&) = default;
    DynamicItemPrice& operator=(const DynamicItemPrice&) = default;
};

// The price rule of a car: the car price tables.
class CarDynamicItemPrice final : public DynamicItemPrice {
public:
    float GetCashValue(Common::CarClass carClass) const override;
    float GetGoldValue(Common::CarClass carClass) const override;

    static void Describe(engine::reflect::Describer<CarDynamicItemPrice>& d) { d.Base<DynamicItemPrice>(); }
};

// The price rule of a customization item: the customization price tables.
class CustomizationItemDynamicItemPrice final : public DynamicItemPrice {
public:
    float GetCashValue(Common::CarClass carClass) const override;
    float GetGoldValue(Common::CarClass carClass) const override;

    static void Describe(engine::reflect::Describer<CustomizationItemDynamicItemPrice>& d) {
        d.Base<DynamicItemPrice>();
    }
};

} // namespace Zentavo::CarSystem
