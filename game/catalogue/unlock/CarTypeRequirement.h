/*
 * Declares the demand for a car of one race type, compared by equality with the car's own.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/unlock/Requirement_Base.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {

// A car entry for one race type.
class CarTypeRequirement : public Requirement_Base {
public:
    bool DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const override;
    std::string LocalizedUITextForRequirement() const override;
    // Keeps this demand out of the car search that RequirementAndLogicalOperator makes for the
    // store button.
    bool IfRequirementMetStateIsNoneShowGoToStoreButton() const override { return true; }

    static void Describe(engine::reflect::Describer<CarTypeRequirement>& d);

    Common::RaceType carType = Common::RaceType::DRIFT;
};

} // namespace Zentavo::CarSystem
