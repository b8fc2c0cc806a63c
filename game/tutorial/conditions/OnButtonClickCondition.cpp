/*
 * Watches a button for a click during a step, optionally in place of the button's own listeners,
 * which are copied aside at entry and put back on leaving.
 */
#include "game/tutorial/conditions/OnButtonClickCondition.h"

#include "engine/log/Debug.h"

namespace Zentavo::Tutorial {

void OnButtonClickCondition::OnEnableInit(TutorialStepGraph&) {
    isClicked = false;
    engine::Button* found = ButtonReference ? ButtonReference->GetObject() : nullptr;
    button = engine::WeakRef<engine::Button>(found);
    if (found == nullptr) {
        engine::Debug::LogWarning("Tutorial: the button to click is not there; the step waits");
        return;
    }
    if (disableDefaultClick) {
        // The copy must precede Clear, and OnClick must be subscribed after it, or it would be
        // wiped with the rest.
        suspendedListeners = found->onClick;
        found->onClick.Clear();
    }
    found->onClick.Subscribe(this, &OnButtonClickCondition::OnClick);
}

void OnButtonClickCondition::OnDisableInit() {
    engine::Button* found = button.get();
    if (found != nullptr) {
        found->onClick.Unsubscribe(this, &OnButtonClickCondition::OnClick);
        if (suspendedListeners) {
            found->onClick = *suspendedListeners;
        }
    }
    // Emptied so that a later entry without disableDefaultClick does not restore an old list.
    suspendedListeners.reset();
    button = {};
}

} // namespace Zentavo::Tutorial
