/*
 * Tests a race against two optional filters, both of which must pass; with both flags off every
 * race passes.
 */
#include "game/economy/challenges/CarRelatedChallengeMetaData.h"

namespace Zentavo::Managers {

bool CarRelatedChallengeMetaData::IsCarRelatedFilterPass(Common::CarClass carClass,
                                                         Common::RaceType raceType) const {
    // Classes are compared for equality, not rank: a filter on class E turns away a car of any
    // other class, better ones included.
    if (FilterByCarClass && carClass != CarClass) {
        return false;
    }
    return !FilterByRaceType || raceType == RaceType;
}

void CarRelatedChallengeMetaData::Describe(engine::reflect::Describer<CarRelatedChallengeMetaData>& d) {
    d.Base<Common::ChallengeMetaData>();
    d.Field("CarClass", "cc", &CarRelatedChallengeMetaData::CarClass);
    d.Field("FilterByCarClass", "fcc", &CarRelatedChallengeMetaData::FilterByCarClass);
    d.Field("RaceType", "rt", &CarRelatedChallengeMetaData::RaceType);
    d.Field("FilterByRaceType", "frt", &CarRelatedChallengeMetaData::FilterByRaceType);
}

} // namespace Zentavo::Managers
