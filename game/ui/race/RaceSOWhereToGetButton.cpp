/*
 * Asks the event manager for the Map_3D scene state on a press; the inherited click sequence then
 * hides the enclosing popup.
 */
#include "game/ui/race/RaceSOWhereToGetButton.h"

#include "game/foundation/common/EnumTable.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void RaceSOWhereToGetButton::OnClick() {
    EventManager::GoToSceneState(
        SceneState(std::string(Common::EnumName(Common::SceneNames::Map_3D)), nullptr, false), false, false,
        false);
}

} // namespace Zentavo::UI
