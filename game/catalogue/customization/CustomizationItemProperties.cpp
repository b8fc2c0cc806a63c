/*
 * Leaves the price to the asset's price rule and describes the fields shared by the kinds of item,
 * which a derived kind includes through Base.
 */
#include "game/catalogue/customization/CustomizationItemProperties.h"

#include "game/economy/currency/Currency.h"

namespace Zentavo::CarSystem {

std::shared_ptr<StoreSystem::Currency>
CustomizationItemProperties::GetPrice(Common::CarClass carClass) const {
    // The asset has no class of its own, so the caller passes the car's.
    return dynamicItemPrice.GetCurrency(carClass);
}

void CustomizationItemProperties::Describe(engine::reflect::Describer<CustomizationItemProperties>& d) {
    d.Field("id", "", &CustomizationItemProperties::id);
    d.Field("customizationType", "", &CustomizationItemProperties::customizationType);
    d.Field("dynamicItemPrice", "", &CustomizationItemProperties::dynamicItemPrice);
}

} // namespace Zentavo::CarSystem
