#include "game/ui/race/hud/TouchControlsByDevice.h"

#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/CanvasGroup.h"

namespace Zentavo::UI {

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
    if (keyboard != nullptr && keyboard->anyKey().wasPressedThisFrame()) {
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
