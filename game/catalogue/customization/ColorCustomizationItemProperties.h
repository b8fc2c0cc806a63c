/*
 * Wraps a colour and its optional finish as the properties of a customization item, describing the
 * base class's fields before its own.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/ColorAndMaterial.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"

namespace Zentavo::CarSystem {

// A paint item: body, caliper, window or rim colour.
class ColorCustomizationItemProperties : public CustomizationItemProperties {
public:
    ColorAndMaterial colorAndMaterial;

    // Paint items offer no picture, so whoever shows an item must be ready for null here.
    const std::string* ThumbnailImage() const override { return nullptr; }

    static void Describe(engine::reflect::Describer<ColorCustomizationItemProperties>& d) {
        d.Base<CustomizationItemProperties>();
        d.Field("colorAndMaterial", "", &ColorCustomizationItemProperties::colorAndMaterial);
    }
};

} // namespace Zentavo::CarSystem
