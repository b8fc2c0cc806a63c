/*
 * One call registers the holder type under its string key and then the objective types; a
 * function-local static is initialised once, so repeated calls register nothing twice.
 */
#include "game/race/RaceAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/objectives/ObjectiveAssetTypes.h"

namespace Zentavo::InGameSystem {

void RegisterRaceAssetTypes() {
    static const bool registered = [] {
        engine::AssetTypes::Register<ActiveRaceVariablesHolder_SO>("ActiveRaceVariablesHolder_SO");
        Objective::RegisterObjectiveAssetTypes();
        return true;
    }();
    (void)registered;
}

} // namespace Zentavo::InGameSystem
