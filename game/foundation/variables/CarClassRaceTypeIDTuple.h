#pragma once

#include "engine/reflect/Describer.h"
#include "game/foundation/common/CarEnums.h"

#include <string>

namespace Zentavo::Common {

// One entry of the last-used cars: which car the player last chose for a class and a race type.
struct CarClassRaceTypeIDTuple {
    Zentavo::Common::CarClass CarClass = Zentavo::Common::CarClass::E;
    Zentavo::Common::RaceType RaceType = Zentavo::Common::RaceType::DRIFT;
    std::string CarId;

    CarClassRaceTypeIDTuple() = default;
    CarClassRaceTypeIDTuple(Zentavo::Common::CarClass carClass, Zentavo::Common::RaceType raceType,
                            std::string carId)
        : CarClass(carClass), RaceType(raceType), CarId(std::move(carId)) {}

    bool operator==(const CarClassRaceTypeIDTuple&) const = default;

    static void Describe(engine::reflect::Describer<CarClassRaceTypeIDTuple>& d) {
        d.Field("CarClass", "c", &CarClassRaceTypeIDTuple::CarClass);
        d.Field("RaceType", "r", &CarClassRaceTypeIDTuple::RaceType);
        d.Field("CarId", "id", &CarClassRaceTypeIDTuple::CarId);
    }
};

} // namespace Zentavo::Common
