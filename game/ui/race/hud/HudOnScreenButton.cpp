/*
 * Turns pointer presses on a HUD element into presses of an input control, which is made on the
 * first press and dropped when the component is disabled.
 */
#include "game/ui/race/hud/HudOnScreenButton.h"

#include "engine/log/Debug.h"
#include "engine/ui/Button.h"

#include <stdexcept>

namespace Zentavo::UI {

void HudOnScreenButton::OnPointerDown() {
    const auto* button = GetComponent<engine::Button>();
    if (button != nullptr && !button->IsInteractable()) {
        return;
    }
    try {
        // If the constructor throws, control stays null and the next press tries again.
        if (control == nullptr) {
            control = std::make_unique<engine::OnScreenButton>(controlPath);
        }
        control->OnPointerDown();
    } catch (const std::invalid_argument& error) {
        engine::Debug::LogError("HUD button " + gameObject()->name + ": " + error.what());
    }
}

// A release goes through without asking whether the button is interactable, so a key pressed
// earlier is still let go.
void HudOnScreenButton::OnPointerUp() {
    if (control != nullptr) {
        control->OnPointerUp();
    }
}

void HudOnScreenButton::OnDisable() {
    control.reset();
}

} // namespace Zentavo::UI
