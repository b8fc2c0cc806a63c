/*
 * Registers each event name from the subclass's gameEventNameList on the NamedButton beside it,
 * once, in Awake. Without that button it logs the object's name and registers nothing.
 */
#include "game/shell/ui/UIButtonGameEventTrigger_Base.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/NamedButton.h"

namespace Zentavo::UI {

void UIButtonGameEventTrigger_Base::Awake() {
    auto* named = GetComponent<engine::NamedButton>();
    if (named == nullptr) {
        engine::Debug::LogError("UIButtonGameEventTrigger on " + gameObject()->name +
                                " has no framework button");
        return;
    }
    for (const std::string& eventName : gameEventNameList()) {
        named->AddGameEvent(eventName);
    }
}

} // namespace Zentavo::UI
