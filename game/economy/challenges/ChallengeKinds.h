#pragma once

#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"

#include <memory>

namespace Zentavo::Managers {

// The 19 kinds in one place: their descriptions as the polymorphic family of saved descriptions, and
// a new controller and generator per kind for the manager's table.
class ChallengeKinds {
public:
    ChallengeKinds() = delete;

    // Called from the description base's member table; registering again changes nothing.
    static void RegisterDescriptions();
    // nullptr for a number that is no kind.
    static std::unique_ptr<Common::ChallengeController> MakeController(Common::ChallengeMetaDataType type);
    static std::unique_ptr<ChallengeGenerator> MakeGenerator(Common::ChallengeMetaDataType type);
};

} // namespace Zentavo::Managers
