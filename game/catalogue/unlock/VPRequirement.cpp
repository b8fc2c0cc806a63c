/*
 * Judges a car by its exact class and its current vehicle points.
 */
#include "game/catalogue/unlock/VPRequirement.h"

#include "game/catalogue/cars/CarDatabase_SO.h"

#include <string>

namespace Zentavo::CarSystem {

bool VPRequirement::DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const {
    // The null test must stay first. A car of a higher class fails whatever its points. The points
    // are not rounded: with vP 500, 499.5 fails and 500 passes.
    return carDatabase != nullptr && carDatabase->CarClass() == carClass &&
           carDatabase->GetCarUpgradeVariablesHolder().GetVehiclePoint() >= static_cast<float>(vP);
}

std::string VPRequirement::LocalizedUITextForRequirement() const {
    return Translate("VP", std::to_string(vP));
}

void VPRequirement::Describe(engine::reflect::Describer<VPRequirement>& d) {
    d.Field("carClass", "", &VPRequirement::carClass);
    d.Field("vP", "", &VPRequirement::vP);
}

} // namespace Zentavo::CarSystem
