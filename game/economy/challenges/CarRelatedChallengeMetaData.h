#pragma once

#include "game/economy/challenges/ChallengeMetaData.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::Managers {

// A description that may ask for a car class and a race type.
class CarRelatedChallengeMetaData : public Common::ChallengeMetaData {
public:
    // False when the class filter is on and carClass differs; otherwise whether the race-type filter
    // is off or raceType matches.
    bool IsCarRelatedFilterPass(Common::CarClass carClass, Common::RaceType raceType) const;

    Common::CarClass CarClass = Common::CarClass::E;
    bool FilterByCarClass = false;
    Common::RaceType RaceType = Common::RaceType::DRIFT;
    bool FilterByRaceType = false;

    static void Describe(engine::reflect::Describer<CarRelatedChallengeMetaData>& d);

protected:
    CarRelatedChallengeMetaData() = default;
};

} // namespace Zentavo::Managers
