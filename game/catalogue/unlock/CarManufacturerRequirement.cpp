/*
 * Matches a car by its manufacturer and takes the name for the text from the shared constants
 * holder.
 */
#include "game/catalogue/unlock/CarManufacturerRequirement.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"

namespace Zentavo::CarSystem {

bool CarManufacturerRequirement::DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const {
    return carDatabase != nullptr && carDatabase->Manufacturer() == manufacturer;
}

// Needs the constants holder and an entry in it for this manufacturer, since the requirement
// itself stores only the enum value.
std::string CarManufacturerRequirement::LocalizedUITextForRequirement() const {
    // The maker's name is shown as it stands, never translated.
    return Translate("BRAND",
                     CarSystemConstantsHolder_SO::Instance()->CarmanufacturerInfos().at(manufacturer).Name());
}

void CarManufacturerRequirement::Describe(engine::reflect::Describer<CarManufacturerRequirement>& d) {
    d.Field("manufacturer", "", &CarManufacturerRequirement::manufacturer);
}

} // namespace Zentavo::CarSystem
