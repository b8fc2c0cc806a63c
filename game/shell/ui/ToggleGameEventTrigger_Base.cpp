/*
 * Registers each event name from the subclass's gameEventNameList on the NamedToggle beside it,
 * once, in Awake. Without that toggle it logs the object's name and registers nothing.
 */
#include "game/shell/ui/ToggleGameEventTrigger_Base.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/NamedToggle.h"

namespace Zentavo::UI {

void ToggleGameEventTrigger_Base::Awake() {
    auto* named = GetComponent<engine::NamedToggle>();
    if (named == nullptr) {
        engine::Debug::LogError("ToggleGameEventTrigger on " + gameObject()->name +
                                " has no framework toggle");
        return;
    }
    for (const std::string& eventName : gameEventNameList()) {
        named->AddGameEventOnTurnOn(eventName);
    }
}

} // namespace Zentavo::UI
