#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"

#include <string>

namespace Zentavo::CarSystem {

// A decal item: the picture its card shows; what it puts on the body is not part of the item.
class DecalCustomizationItemProperties : public CustomizationItemProperties {
public:
    std::string thumbnailImage;

    // The card's picture; null while the item names none, so the card shows the item's name.
    const std::string* ThumbnailImage() const override {
        return thumbnailImage.empty() ? nullptr : &thumbnailImage;
    }

    static void Describe(engine::reflect::Describer<DecalCustomizationItemProperties>& d) {
        d.Base<CustomizationItemProperties>();
        d.Field("thumbnailImage", "", &DecalCustomizationItemProperties::thumbnailImage);
    }
};

} // namespace Zentavo::CarSystem
