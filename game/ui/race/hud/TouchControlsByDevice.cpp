#include "game/ui/race/hud/TouchControlsByDevice.h"

#include "engine/input/Gamepad.h"
#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/CanvasGroup.h"

namespace Zentavo::UI {

namespace {

// A button of the real pad went down this update, or a stick or trigger was pushed past its press
// point; a stick resting a hair off centre is not a player picking up the pad.
bool PadUsedThisFrame() {
    const engine::Gamepad* pad = engine::Gamepad::current();
    if (pad == nullptr) {
        return false;
    }
    for (const auto& control : pad->controls()) {
        if (control->type() == engine::InputControlType::Button && control->wasPressedThisFrame()) {
            return true;
        }
    }
    return false;
}

} // namespace

void TouchControlsByDevice::Start() {
    Show(shown);
}

void TouchControlsByDevice::Update() {
    const engine::Touchscreen* screen = engine::Touchscreen::current();
    if (screen != nullptr && screen->press().wasPressedThisFrame()) {
        Show(true);
        return;
    }
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    if ((keyboard != nullptr && keyboard->anyKey().wasPressedThisFrame()) || PadUsedThisFrame()) {
        Show(false);
    }
}

void TouchControlsByDevice::Show(bool show) {
    shown = show;
    for (const engine::WeakRef<engine::CanvasGroup>& group : groups) {
        if (engine::CanvasGroup* alive = group.get()) {
            alive->SetAlpha(show ? 1.0f : 0.0f);
            alive->SetInteractable(show);
            alive->SetBlocksRaycasts(show);
        }
    }
}

} // namespace Zentavo::UI
