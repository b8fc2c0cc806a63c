#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/AddressablePrefab_SO.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"

namespace Zentavo::CarSystem {

// An item that swaps the meshes of a car part (the spoiler) for those of another model.
class ChangeModelCustomizationItemProperties : public CustomizationItemProperties {
public:
    AddressablePrefab_SO* modelSO = nullptr;

    // The model's picture; null without a model.
    const std::string* ThumbnailImage() const override {
        return modelSO == nullptr ? nullptr : &modelSO->thumbnailImage;
    }

    static void Describe(engine::reflect::Describer<ChangeModelCustomizationItemProperties>& d) {
        d.Base<CustomizationItemProperties>();
        d.Field("modelSO", "", &ChangeModelCustomizationItemProperties::modelSO);
    }
};

} // namespace Zentavo::CarSystem
