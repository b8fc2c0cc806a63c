/*
 * Holds the front and rear camber and offset of one customization item together with its
 * thumbnail, and describes them on top of the base item's fields.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"

#include <string>

namespace Zentavo::CarSystem {

// A camber item: the wheel geometry handed to the vehicle controller.
class CamberCustomizationItemProperties : public CustomizationItemProperties {
public:
    std::string thumbnailImage;
    // Front and rear wheels are set separately, and a value the content leaves out stays at 0.
    float frontCamber = 0.0f;
    float frontOffset = 0.0f;
    float rearCamber = 0.0f;
    float rearOffset = 0.0f;

    // Points at this item's own member, so it is never null, even for an empty string, and must
    // not outlive the item.
    const std::string* ThumbnailImage() const override { return &thumbnailImage; }

    static void Describe(engine::reflect::Describer<CamberCustomizationItemProperties>& d) {
        // Adds the fields shared by all customization items; without it they would be missing from
        // this type's description.
        d.Base<CustomizationItemProperties>();
        d.Field("thumbnailImage", "", &CamberCustomizationItemProperties::thumbnailImage);
        d.Field("frontCamber", "", &CamberCustomizationItemProperties::frontCamber);
        d.Field("frontOffset", "", &CamberCustomizationItemProperties::frontOffset);
        d.Field("rearCamber", "", &CamberCustomizationItemProperties::rearCamber);
        d.Field("rearOffset", "", &CamberCustomizationItemProperties::rearOffset);
    }
};

} // namespace Zentavo::CarSystem
