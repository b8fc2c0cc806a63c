/*
 * Gives objectives one null-tolerant way to the running race's values. The calls go through the
 * registry's current instance and nothing is cached here, so answers follow the registry as it
 * comes and goes. RaceTime builds on Holder, and RaceTimeOr builds on RaceTime.
 */
#include "game/race/objectives/ObjectiveRaceValues.h"

#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/positions/CarRacePositionCalculator.h"

namespace Zentavo::InGameSystem::Objective {

namespace {

const ReferenceManager_RacingSystem* Registry() {
    return ReferenceManager_RacingSystem::Instance();
}

} // namespace

ActiveRaceVariablesHolder_SO* ObjectiveRaceValues::Holder() {
    return Registry() != nullptr ? Registry()->ActiveRaceVariablesHolder() : nullptr;
}

KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* ObjectiveRaceValues::PlayerLiveValues() {
    return Registry() != nullptr ? Registry()->PlayerActiveCarKarvoValuesHolder() : nullptr;
}

KARVOTranslator::ActiveCarKARVOVariablesHolder_SO*
ObjectiveRaceValues::OpponentLiveValues(int opponentIndex) {
    // Negative indices are rejected before the cast to an unsigned type. With three seats, 0 to 2
    // give that seat's entry, while -1 and 3 give nullptr.
    if (Registry() == nullptr || opponentIndex < 0) {
        return nullptr;
    }
    const auto& seats = Registry()->AIActiveCarKarvoValuesHolderList();
    return static_cast<std::size_t>(opponentIndex) < seats.size()
               ? seats[static_cast<std::size_t>(opponentIndex)]
               : nullptr;
}

Common::FloatVariable* ObjectiveRaceValues::RaceTime() {
    const ActiveRaceVariablesHolder_SO* holder = Holder();
    return holder != nullptr ? holder->raceTimeAsSeconds : nullptr;
}

CarRacePositionCalculator* ObjectiveRaceValues::Positions() {
    // The cast also yields nullptr when the registered calculator is of another type.
    return Registry() != nullptr
               ? dynamic_cast<CarRacePositionCalculator*>(Registry()->CarRacePositionCalculator())
               : nullptr;
}

// The running race's variable wins over the given one, so the result is nullptr only when both
// are.
Common::FloatVariable* ObjectiveRaceValues::RaceTimeOr(Common::FloatVariable* given) {
    Common::FloatVariable* running = RaceTime();
    return running != nullptr ? running : given;
}

} // namespace Zentavo::InGameSystem::Objective
