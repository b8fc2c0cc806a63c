/*
 * Checks a finished race against the win and category conditions, and describes those fields for
 * reflection.
 */
#include "game/economy/challenges/RaceRelatedChallengeMetaData.h"

namespace Zentavo::Managers {

bool RaceRelatedChallengeMetaData::IsRaceRelatedFilterPass(bool isWin,
                                                           CarSystem::RaceCategory raceCategory) const {
    // The win condition only narrows: with ShouldWin false, a won race passes as well as a lost
    // one.
    if (ShouldWin && !isWin) {
        return false;
    }
    return !FilterByRaceCategory || raceCategory == RaceCategory;
}

void RaceRelatedChallengeMetaData::Describe(engine::reflect::Describer<RaceRelatedChallengeMetaData>& d) {
    // Adds the inherited car fields, which would otherwise be missing from the description.
    d.Base<CarRelatedChallengeMetaData>();
    d.Field("RaceCategory", "rc", &RaceRelatedChallengeMetaData::RaceCategory);
    d.Field("FilterByRaceCategory", "frc", &RaceRelatedChallengeMetaData::FilterByRaceCategory);
    d.Field("ShouldWin", "w", &RaceRelatedChallengeMetaData::ShouldWin);
}

} // namespace Zentavo::Managers
