/*
 * Tests a car's class for equality and builds the matching text from the class's enum name.
 */
#include "game/catalogue/unlock/CarClassRequirement.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::CarSystem {

bool CarClassRequirement::DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const {
    // The null test comes first, so a missing car fails the demand instead of being read.
    return carDatabase != nullptr && carDatabase->CarClass() == carClass;
}

std::string CarClassRequirement::LocalizedUITextForRequirement() const {
    return Translate("CLASS_REQUIREMENT", Common::EnumToString(carClass));
}

void CarClassRequirement::Describe(engine::reflect::Describer<CarClassRequirement>& d) {
    d.Field("carClass", "", &CarClassRequirement::carClass);
}

} // namespace Zentavo::CarSystem
