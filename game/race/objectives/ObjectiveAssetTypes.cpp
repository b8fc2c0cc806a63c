/*
 * Ties each objective class to the name under which the asset system knows it, behind a guard that
 * makes repeated calls harmless.
 */
#include "game/race/objectives/ObjectiveAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/race/objectives/DriftScoreObjective.h"
#include "game/race/objectives/FinishBeforeTimeObjective.h"
#include "game/race/objectives/FinishFirstObjective.h"
#include "game/race/objectives/FinishWithoutDamageObjective.h"

namespace Zentavo::InGameSystem::Objective {

void RegisterObjectiveAssetTypes() {
    // A function-local static is initialised only on the first call, so the lambda runs once and
    // later calls skip it. The bool exists only to carry that guard.
    static const bool registered = [] {
        engine::AssetTypes::Register<FinishFirstObjective>("FinishFirstObjective");
        engine::AssetTypes::Register<FinishBeforeTimeObjective>("FinishBeforeTimeObjective");
        engine::AssetTypes::Register<FinishWithoutDamageObjective>("FinishWithoutDamageObjective");
        engine::AssetTypes::Register<BeatOpponentObjective>("BeatOpponentObjective");
        engine::AssetTypes::Register<DriftScoreObjective>("DriftScoreObjective");
        return true;
    }();
    (void)registered;
}

} // namespace Zentavo::InGameSystem::Objective
