/*
 * Tells CardPoolOf which card type it holds and which key a card belongs under; drawing, listing
 * and filing come from the template.
 */
#pragma once

#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/CustomizationItemCard.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::StoreSystem {

// Customization-item cards by kind of customization.
class CustomizationItemCardPool final : public CardPoolOf<Common::CustomizationType, CustomizationItemCard> {
public:
    StoreSystem::CardType CardType() const override { return CardType::CUSTOMIZATION_ITEM; }
    Common::CustomizationType GetEnumOfObject(const CustomizationItemCard& card) const override {
        // The key comes from the stored reference, not the resolved item, so it is known even when
        // the car or item can't be found.
        return card.ItemReference().customizationType;
    }

    static void Describe(engine::reflect::Describer<CustomizationItemCardPool>& d) { DescribePool(d); }
};

} // namespace Zentavo::StoreSystem
