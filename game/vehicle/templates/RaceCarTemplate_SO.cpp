#include "game/vehicle/templates/RaceCarTemplate_SO.h"

#include "engine/reflect/MathTypes.h"
#include "game/vehicle/sound/CarSound_SO.h"

namespace Zentavo::Vehicle {

void RaceCarStats::Describe(engine::reflect::Describer<RaceCarStats>& d) {
    d.Field("topSpeed", "", &RaceCarStats::topSpeed);
    d.Field("topSpeedRatio", "", &RaceCarStats::topSpeedRatio);
    d.Field("acceleration", "", &RaceCarStats::acceleration);
    d.Field("accelerationRatio", "", &RaceCarStats::accelerationRatio);
    d.Field("handling", "", &RaceCarStats::handling);
    d.Field("handlingRatio", "", &RaceCarStats::handlingRatio);
    d.Field("nitro", "", &RaceCarStats::nitro);
    d.Field("nitroRatio", "", &RaceCarStats::nitroRatio);
}

void RaceCarTemplate_SO::Describe(engine::reflect::Describer<RaceCarTemplate_SO>& d) {
    using T = RaceCarTemplate_SO;
    d.Field("raceType", "", &T::raceType);
    d.Field("isPlayer", "", &T::isPlayer);
    d.Field("carClass", "", &T::carClass);
    d.Field("mass", "", &T::mass);
    d.Field("bodyCenter", "", &T::bodyCenter);
    d.Field("bodySize", "", &T::bodySize);
    d.Field("centerOfMass", "", &T::centerOfMass);
    d.Field("wheelRadius", "", &T::wheelRadius);
    d.Field("wheelWidth", "", &T::wheelWidth);
    d.Field("wheelCenterHeight", "", &T::wheelCenterHeight);
    d.Field("halfTrack", "", &T::halfTrack);
    d.Field("frontAxle", "", &T::frontAxle);
    d.Field("rearAxle", "", &T::rearAxle);
    d.Field("maxEngineTorque", "", &T::maxEngineTorque);
    d.Field("maxspeed", "", &T::maxspeed);
    d.Field("minEngineRPM", "", &T::minEngineRPM);
    d.Field("maxEngineRPM", "", &T::maxEngineRPM);
    d.Field("gearShiftUpRPM", "", &T::gearShiftUpRPM);
    d.Field("finalRatio", "", &T::finalRatio);
    d.Field("gearCount", "", &T::gearCount);
    d.Field("wheelType", "", &T::wheelType);
    d.Field("useNOS", "", &T::useNOS);
    d.Field("NoS", "", &T::NoS);
    d.Field("stats", "", &T::stats);
    d.Field("carSound", "", &T::carSound);
}

} // namespace Zentavo::Vehicle
