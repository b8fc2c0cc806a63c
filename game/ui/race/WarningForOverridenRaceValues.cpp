/*
 * Decides once, in Awake, whether the warning text is enabled; a later change in the holder is not
 * picked up here.
 */
#include "game/ui/race/WarningForOverridenRaceValues.h"

#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"

namespace Zentavo::UI {

void WarningForOverridenRaceValues::Awake() {
    // A holder assigned beforehand takes precedence over the scene builder's.
    if (activeRaceVariablesHolderSo == nullptr) {
        activeRaceVariablesHolderSo = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    }
    if (engine::Text* warning = text.get()) {
        warning->SetEnabled(activeRaceVariablesHolderSo != nullptr &&
                            activeRaceVariablesHolderSo->IsRaceAndCarValuesOverridenFromGeneralRaceManager());
    }
}

} // namespace Zentavo::UI
