/*
 * Matches a car by its race type and builds the text from that type's enum name.
 */
#include "game/catalogue/unlock/CarTypeRequirement.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::CarSystem {

bool CarTypeRequirement::DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const {
    // Short-circuiting keeps a null car from being read; it simply does not match.
    return carDatabase != nullptr && carDatabase->RaceType() == carType;
}

std::string CarTypeRequirement::LocalizedUITextForRequirement() const {
    return Translate("CAR_TYPE", Common::EnumToString(carType));
}

void CarTypeRequirement::Describe(engine::reflect::Describer<CarTypeRequirement>& d) {
    d.Field("carType", "", &CarTypeRequirement::carType);
}

} // namespace Zentavo::CarSystem
