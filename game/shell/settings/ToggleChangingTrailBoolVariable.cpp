/*
 * Lets the base class handle the new switch value first, then passes the same value on through
 * RoadGuideSet.
 */
#include "game/shell/settings/ToggleChangingTrailBoolVariable.h"

#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::UI {

void ToggleChangingTrailBoolVariable::OnValueChanged(bool value) {
    SettingsToggleBoolVariable::OnValueChanged(value);
    InGameSystem::Events::EventManager::RoadGuideSet(value);
}

} // namespace Zentavo::UI
