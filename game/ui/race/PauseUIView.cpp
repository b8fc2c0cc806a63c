/*
 * Adapts the pause view to the race being run and requests a save of the global variables when it
 * closes. The race comes from the scene builder's active-race data, read anew at each opening.
 */
#include "game/ui/race/PauseUIView.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"

namespace Zentavo::UI {

void PauseUIView::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    const InGameSystem::ActiveRaceVariablesHolder_SO* holder =
        InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    // The switch is only ever turned off here. Without race data, or for another race type, it
    // keeps the state it had.
    if (engine::GameObject* trail = trailToggle.get();
        trail != nullptr && race != nullptr &&
        (race->RaceType() == Common::RaceType::DRIFT || race->RaceType() == Common::RaceType::DRAG)) {
        trail->SetActive(false);
    }
}

void PauseUIView::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    // The request is made on closing and not at each change, so several changed settings cost one
    // write.
    if (Common::GlobalVariablesHolder_SO* globals = SaveSystem::SaveManager::Instance().GlobalVariables()) {
        globals->SaveAtEndOfTheFrame();
    }
}

void PauseUIView::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(trailToggle);
}

} // namespace Zentavo::UI
