#pragma once

#include "game/catalogue/CatalogueEnums.h"
#include "game/economy/challenges/CarRelatedChallengeMetaData.h"

namespace Zentavo::Managers {

// A car-related description that may also ask for a race category and a win.
class RaceRelatedChallengeMetaData : public CarRelatedChallengeMetaData {
public:
    // False when a win is required and isWin is false; otherwise whether the category filter is off
    // or raceCategory matches.
    bool IsRaceRelatedFilterPass(bool isWin, CarSystem::RaceCategory raceCategory) const;

    CarSystem::RaceCategory RaceCategory = CarSystem::RaceCategory::Money_Grinder;
    bool FilterByRaceCategory = false;
    bool ShouldWin = false;

    static void Describe(engine::reflect::Describer<RaceRelatedChallengeMetaData>& d);

protected:
    RaceRelatedChallengeMetaData() = default;
};

} // namespace Zentavo::Managers
