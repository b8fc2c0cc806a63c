#pragma once

#include "game/catalogue/CatalogueEnums.h"
#include "game/foundation/common/CarEnums.h"

#include <string>
#include <vector>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// Which cars the all-cars store lists and which it shows first; written by the screens that lead
// there, kept for the whole run.
struct AllCarsStoreData {
    std::string CarIdToShow;
    bool UseCarClassAsFilter = false;
    Common::CarClass CarClass{};
    bool UseCarManufacturerAsFilter = false;
    CarSystem::CarManufacturer CarManufacturer{};
    bool UseRaceTypeAsFilter = false;
    Common::RaceType RaceType{};
    bool overrideList = false;
    std::vector<CarSystem::CarDatabase_SO*> overridenCarList;
};

} // namespace Zentavo::UI
