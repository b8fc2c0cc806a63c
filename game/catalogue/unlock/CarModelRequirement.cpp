/*
 * Matches a car by its model and looks up the model's name for the text.
 */
#include "game/catalogue/unlock/CarModelRequirement.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"

namespace Zentavo::CarSystem {

// Compares the model alone; class and race type play no part, and a null car fails.
bool CarModelRequirement::DoesCarMeetsReq(const CarDatabase_SO* carDatabase) const {
    return carDatabase != nullptr && carDatabase->CarModel() == model;
}

std::string CarModelRequirement::LocalizedUITextForRequirement() const {
    return Translate("MODEL", CarSystemConstantsHolder_SO::Instance()->CarModelNames().at(model));
}

void CarModelRequirement::Describe(engine::reflect::Describer<CarModelRequirement>& d) {
    d.Field("model", "", &CarModelRequirement::model);
}

} // namespace Zentavo::CarSystem
