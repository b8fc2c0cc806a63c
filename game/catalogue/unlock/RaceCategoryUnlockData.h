#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/unlock/CategoryUnlockRequirement.h"
#include "game/foundation/common/CarEnums.h"

#include <vector>

namespace Zentavo::CarSystem {

// How one category opens inside an open class: every requirement holding, or at once when the player
// owns a car of the class for the given race type and unlockIfUserHasCar is set.
class RaceCategoryUnlockData {
public:
    static void Describe(engine::reflect::Describer<RaceCategoryUnlockData>& d) {
        d.Field("requirements", "", &RaceCategoryUnlockData::requirements);
        d.Field("unlockIfUserHasCar", "", &RaceCategoryUnlockData::unlockIfUserHasCar);
        d.Field("raceTypeOfCar", "", &RaceCategoryUnlockData::raceTypeOfCar);
    }

    std::vector<CategoryUnlockRequirement> requirements;
    bool unlockIfUserHasCar = false;
    Common::RaceType raceTypeOfCar = Common::RaceType::DRIFT;
};

} // namespace Zentavo::CarSystem
