#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"

namespace Zentavo::CarSystem {

class RaceCategoryListHolder_SO;

// One condition for opening a category: enough races finished and started in another category of the
// same class.
class CategoryUnlockRequirement {
public:
    // Whether the other category's counters reach the demand; a missing category never does.
    bool IsMetBy(const RaceCategoryListHolder_SO* other) const;

    static void Describe(engine::reflect::Describer<CategoryUnlockRequirement>& d) {
        d.Field("raceCategory", "", &CategoryUnlockRequirement::raceCategory);
        d.Field("afterRacePlay", "", &CategoryUnlockRequirement::afterRacePlay);
        d.Field("afterRaceStart", "", &CategoryUnlockRequirement::afterRaceStart);
    }

    CarSystem::RaceCategory raceCategory = RaceCategory::Money_Grinder;
    // Races finished in it.
    int afterRacePlay = 0;
    // Races started in it.
    int afterRaceStart = 0;
};

} // namespace Zentavo::CarSystem
