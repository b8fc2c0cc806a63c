#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/customization/ChangeModelCustomizationItemProperties.h"

#include <utility>

namespace Zentavo::CarSystem {

// A rim item: one model for all four wheels, or a front and a rear model.
class ChangeRimModelCustomizationItemProperties : public ChangeModelCustomizationItemProperties {
public:
    AddressablePrefab_SO* rearModelSO = nullptr;
    bool rearHasDifferentModels = false;

    // (front model, rear model); the front model on both axles unless the rear one differs.
    std::pair<AddressablePrefab_SO*, AddressablePrefab_SO*> RimModelSOs() const {
        return {modelSO, rearHasDifferentModels ? rearModelSO : modelSO};
    }

    static void Describe(engine::reflect::Describer<ChangeRimModelCustomizationItemProperties>& d) {
        d.Base<ChangeModelCustomizationItemProperties>();
        d.Field("rearModelSO", "", &ChangeRimModelCustomizationItemProperties::rearModelSO);
        d.Field("rearHasDifferentModels", "",
                &ChangeRimModelCustomizationItemProperties::rearHasDifferentModels);
    }
};

} // namespace Zentavo::CarSystem
