#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/common/EconomyEnums.h"

#include <string>

// Challenges: small goals with a numeric target that the season pass hands out.
//
// A challenge (Challenge.h) is a saved record of progress and state around a description. The
// description says what counts: its kind number, its target and, for the car- and race-related kinds,
// optional filters. Each kind has a controller that listens to its game events while it holds
// registered challenges and a generator that draws random descriptions; ChallengesManager files both
// under the kind number.
//
// Rules of use:
//   - a description is owned by its challenge; the season record owns the challenges;
//   - saved documents name the kind under "l" (GetChallengeMetaDataType); every kind is registered
//     with the description family when the base is first described;
//   - fields sit at 0 / false until a generator sets them, and the save format leaves those out.
// Main thread only.

namespace Zentavo::Common {

// What a challenge asks for; the concrete kinds are in kinds/.
class ChallengeMetaData {
public:
    virtual ~ChallengeMetaData() = default;

    // The goal as the player reads it, in the current language.
    virtual std::string GetLocalizedDescription() const = 0;
    virtual ChallengeMetaDataType GetChallengeMetaDataType() const = 0;

    float TargetValue = 0.0f;

    static void Describe(engine::reflect::Describer<ChallengeMetaData>& d);

protected:
    ChallengeMetaData() = default;
    ChallengeMetaData(const ChallengeMetaData&) = default;
    ChallengeMetaData& operator=(const ChallengeMetaData&) = default;
};

} // namespace Zentavo::Common
