#pragma once

#include <optional>

namespace Zentavo::Managers {
struct ChallengeRaceValues;
}

namespace Zentavo::InGameSystem {

// Publishes the running race's values to the challenge controllers while a race scene is loaded.
//
// Rules of use:
//   - the race driver publishes when it is enabled and withdraws when it is torn down; outside a
//     race nothing is published and the controllers count nothing;
//   - the values are read afresh at each race event from the race registry;
//   - the challenges listen to the race end from the start of the game, before the race scene's own
//     listeners, so a read after the player's car is over the line first freezes the objectives
//     (a repeatable step) so that the win is judged as the game over will judge it.
class RaceChallengeValuesPublisher {
public:
    RaceChallengeValuesPublisher() = delete;

    static void Publish();
    static void Withdraw();
    // The values of the race in progress, nullopt when no race scene is loaded.
    static std::optional<Managers::ChallengeRaceValues> Read();
};

} // namespace Zentavo::InGameSystem
