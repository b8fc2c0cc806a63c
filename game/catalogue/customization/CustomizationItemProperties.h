#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/prices/DynamicItemPrice.h"
#include "game/foundation/common/CarEnums.h"

#include <memory>
#include <string>

// Customization of a car: every way a car can be customized (body colour, caliper colour, window
// tint, decal, rim colour, rim model, neon, spoiler, camber) is a group of items on the car's entry
// of the car catalogue; each item points to one of these properties assets, which say what the item
// looks like and how much it costs. Properties assets are designer data, shared between cars: an
// item is the same item wherever its properties asset is.
//
// Rules of use:
//   - an item's id is unique within its car's group of that kind, not across cars;
//   - colour items have no thumbnail (ThumbnailImage is null): the screens show the colour; a decal
//     item shows its thumbnailImage, null while it names none;
//   - the appliers (CarCustomizationManager.h) put the items on a car's model.

namespace Zentavo::StoreSystem {
class Currency;
}

namespace Zentavo::CarSystem {

// What one customization item is: its id, its kind and its price rule.
class CustomizationItemProperties : public engine::DataAsset {
public:
    std::string id;
    Common::CustomizationType customizationType = Common::CustomizationType::BodyColor;
    CustomizationItemDynamicItemPrice dynamicItemPrice;

    const std::string& ID() const { return id; }
    Common::CustomizationType CustomizationType() const { return customizationType; }
    // The address of the item's picture in the sprite atlas; null for kinds that have none.
    virtual const std::string* ThumbnailImage() const = 0;
    // The item's price for a car of that class.
    std::shared_ptr<StoreSystem::Currency> GetPrice(Common::CarClass carClass) const;

    static void Describe(engine::reflect::Describer<CustomizationItemProperties>& d);

protected:
    CustomizationItemProperties() = default;
    CustomizationItemProperties(const CustomizationItemProperties&) = default;
    CustomizationItemProperties& operator=(const CustomizationItemProperties&) = default;
};

} // namespace Zentavo::CarSystem
