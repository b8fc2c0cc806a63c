#pragma once

// Where the objectives find the running race's values: the race registry while a race scene is
// loaded, nothing outside one.

namespace Zentavo::Common {
class FloatVariable;
class IntVariable;
} // namespace Zentavo::Common

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
class CarRacePositionCalculator;
} // namespace Zentavo::InGameSystem

namespace Zentavo::InGameSystem::Objective {

// The running race's values for the objectives; every answer may be nullptr.
struct ObjectiveRaceValues {
    static ActiveRaceVariablesHolder_SO* Holder();
    static KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* PlayerLiveValues();
    static KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* OpponentLiveValues(int opponentIndex);
    static Common::FloatVariable* RaceTime();
    static CarRacePositionCalculator* Positions();
    // The running race's time; the given variable outside a race scene.
    static Common::FloatVariable* RaceTimeOr(Common::FloatVariable* given);
};

} // namespace Zentavo::InGameSystem::Objective
