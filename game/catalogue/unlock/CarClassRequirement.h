/*
 * Declares the demand for one exact car class, where a higher class does not count as a match.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/unlock/Requirement_Base.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {

// A car of one class.
class CarClassRequirement : public Requirement_Base {
public:
    bool DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const override;
    std::string LocalizedUITextForRequirement() const override;
    // True makes RequirementAndLogicalOperator leave this demand out when it searches cars for the
    // store button.
    bool IfRequirementMetStateIsNoneShowGoToStoreButton() const override { return true; }

    static void Describe(engine::reflect::Describer<CarClassRequirement>& d);

    Common::CarClass carClass = Common::CarClass::E;
};

} // namespace Zentavo::CarSystem
