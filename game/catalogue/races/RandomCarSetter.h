#pragma once

#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class RandomCarRaceCategoryListHolder_SO;
class Race_SO_Base;

// Chooses the car a random-car race lends the player: a car of the race's type and the given class,
// drawn with the day of the year as seed, so every player gets the same car all day and another the
// next day, dressed in random items of the same draw. The draw uses a generator of its own; the
// shared one is left as it was.
class RandomCarSetter {
public:
    RandomCarSetter(RandomCarRaceCategoryListHolder_SO* list, Race_SO_Base* race,
                    Common::CarClass carClassToSet)
        : RaceCategoryListHolder_SO(list), race_SO(race), carClass(carClassToSet) {}

    // Stores a clone of the drawn car, randomly dressed, on the list; with no car to draw the list
    // keeps none (logged).
    void SetRandomCar();
    // The day of the year (1 to 366) of the network-corrected time, in UTC.
    static int DayOfYearSeed();

    RandomCarRaceCategoryListHolder_SO* RaceCategoryListHolder_SO = nullptr;
    Race_SO_Base* race_SO = nullptr;
    Common::CarClass carClass = Common::CarClass::E;
};

} // namespace Zentavo::CarSystem
