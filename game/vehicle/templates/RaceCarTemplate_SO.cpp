/*
 * Describes the race car template and its stats to the engine's reflection, so their values can
 * come from content. The kit car parameters are described by their own base, and the stats are a
 * nested value with a description of their own.
 */
#include "game/vehicle/templates/RaceCarTemplate_SO.h"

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
    // Brings in the fields of the kit base, so a parameter added there needs no line here.
    d.Base<KitCarParameters>();
    d.Field("gearCount", "", &T::gearCount);
    d.Field("wheelType", "", &T::wheelType);
    d.Field("testGroundStats", "", &T::testGroundStats);
    // The header just forward-declares CarSound_SO; this file includes its full type for the
    // description.
    d.Field("carSound", "", &T::carSound);
    d.Field("preRaceSmokeRate", "", &T::preRaceSmokeRate);
    d.Field("tyreTrailRate", "", &T::tyreTrailRate);
}

} // namespace Zentavo::Vehicle
