#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/unlock/Requirement_Base.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {

// A car of one class with at least a number of vehicle points. No store car can meet it on arrival,
// so it never offers the way to the store.
class VPRequirement : public Requirement_Base {
public:
    int VP() const { return vP; }

    bool DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const override;
    std::string LocalizedUITextForRequirement() const override;

    static void Describe(engine::reflect::Describer<VPRequirement>& d);

    Common::CarClass carClass = Common::CarClass::E;
    int vP = 0;
};

} // namespace Zentavo::CarSystem
