#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/unlock/Requirement_Base.h"

namespace Zentavo::CarSystem {

// A car customized in at least a number of ways: groups whose chosen item is not their default.
class CarCustomizationRequirement : public Requirement_Base {
public:
    bool DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const override;
    std::string LocalizedUITextForRequirement() const override;

    // The car's groups whose chosen item differs from the default; 0 for a car without groups.
    static int CustomizationCount(const CarDatabase_SO& carDatabase);

    static void Describe(engine::reflect::Describer<CarCustomizationRequirement>& d);

    int minCustomizationCount = 0;
};

} // namespace Zentavo::CarSystem
