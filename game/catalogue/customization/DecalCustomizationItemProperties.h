#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"

namespace Zentavo::CarSystem {

// A decal item; what it shows is not part of the item.
class DecalCustomizationItemProperties : public CustomizationItemProperties {
public:
    const std::string* ThumbnailImage() const override { return nullptr; }

    static void Describe(engine::reflect::Describer<DecalCustomizationItemProperties>& d) {
        d.Base<CustomizationItemProperties>();
    }
};

} // namespace Zentavo::CarSystem
