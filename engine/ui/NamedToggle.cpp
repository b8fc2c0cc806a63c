/*
 * Forwards changes of the Toggle beside it as messages, subscribed from OnEnable to OnDisable.
 */
#include "engine/ui/NamedToggle.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/UIMessages.h"

namespace engine {

Toggle* NamedToggle::toggle() const {
    return GetComponent<Toggle>();
}

void NamedToggle::OnEnable() {
    if (Toggle* own = toggle()) {
        own->onValueChanged.Subscribe(this, &NamedToggle::OnValueChanged);
    }
}

void NamedToggle::OnDisable() {
    if (Toggle* own = toggle()) {
        own->onValueChanged.Unsubscribe(this, &NamedToggle::OnValueChanged);
    }
}

void NamedToggle::OnValueChanged(bool isOn) {
    UIMessages::Send(ToggleMessage{toggleName, toggleCategory, isOn});
    // Turning off sends the message alone; when turning on, the message goes out ahead of the game
    // events.
    if (!isOn) {
        return;
    }
    for (const std::string& eventName : gameEventsOnTurnOn) {
        UIMessages::SendGameEvent(eventName);
    }
}

} // namespace engine
