/*
 * Turns clicks of the Button beside it into messages, game events and clicked, while it is
 * enabled.
 */
#include "engine/ui/NamedButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIMessages.h"

namespace engine {

// The click lock is not copied either, so the first click on a copy is served.
NamedButton::NamedButton(const NamedButton& other)
    : MonoBehaviour(other), buttonName(other.buttonName), buttonCategory(other.buttonCategory),
      allowMultipleClicks(other.allowMultipleClicks), clickLockSeconds(other.clickLockSeconds),
      gameEvents(other.gameEvents) {}

Button* NamedButton::button() const {
    return GetComponent<Button>();
}

void NamedButton::OnEnable() {
    if (Button* own = button()) {
        own->onClick.Subscribe(this, &NamedButton::OnButtonClicked);
    }
}

void NamedButton::OnDisable() {
    if (Button* own = button()) {
        own->onClick.Unsubscribe(this, &NamedButton::OnButtonClicked);
    }
}

void NamedButton::OnButtonClicked() {
    const float now = Time::unscaledTime;
    // A dropped click does not extend the lock: with 0.2 seconds, clicks at 1.0 and 1.25 are
    // served and one at 1.1 is dropped.
    if (!allowMultipleClicks && hasClicked && now - lastClickTime < clickLockSeconds) {
        return;
    }
    hasClicked = true;
    lastClickTime = now;
    UIMessages::Send(ButtonMessage{buttonName, buttonCategory});
    for (const std::string& eventName : gameEvents) {
        UIMessages::SendGameEvent(eventName);
    }
    clicked.Raise();
}

} // namespace engine
