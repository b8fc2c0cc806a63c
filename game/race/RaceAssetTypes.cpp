#include "game/race/RaceAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/race/objectives/DriftScoreObjective.h"
#include "game/race/objectives/FinishBeforeTimeObjective.h"
#include "game/race/objectives/FinishFirstObjective.h"
#include "game/race/objectives/FinishWithoutDamageObjective.h"

namespace Zentavo::InGameSystem {

void RegisterRaceAssetTypes() {
    static const bool registered = [] {
        engine::AssetTypes::Register<ActiveRaceVariablesHolder_SO>("ActiveRaceVariablesHolder_SO");
        engine::AssetTypes::Register<Objective::FinishFirstObjective>("FinishFirstObjective");
        engine::AssetTypes::Register<Objective::FinishBeforeTimeObjective>("FinishBeforeTimeObjective");
        engine::AssetTypes::Register<Objective::FinishWithoutDamageObjective>("FinishWithoutDamageObjective");
        engine::AssetTypes::Register<Objective::BeatOpponentObjective>("BeatOpponentObjective");
        engine::AssetTypes::Register<Objective::DriftScoreObjective>("DriftScoreObjective");
        return true;
    }();
    (void)registered;
}

} // namespace Zentavo::InGameSystem
