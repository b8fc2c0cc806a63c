/*
 * Watches one toggle for the length of a step: entry hooks its value event, the handler raises a
 * flag that is polled through IsConditionMet, and exit unhooks it.
 */
#include "game/tutorial/conditions/OnToggleCondition.h"

#include "engine/log/Debug.h"

namespace Zentavo::Tutorial {

void OnToggleCondition::OnEnableInit(TutorialStepGraph&) {
    isClicked = false;
    engine::Toggle* found = ToggleReference ? ToggleReference->GetObject() : nullptr;
    toggle = engine::WeakRef<engine::Toggle>(found);
    if (found == nullptr) {
        engine::Debug::LogWarning("Tutorial: the toggle to switch is not there; the step waits");
        return;
    }
    // Copied before the clear and before this condition subscribes, so the list restored on exit
    // holds the toggle's former listeners alone.
    if (disableDefaultClick) {
        suspendedListeners = found->onValueChanged;
        found->onValueChanged.Clear();
    }
    found->onValueChanged.Subscribe(this, &OnToggleCondition::OnValueChanged);
}

void OnToggleCondition::OnDisableInit() {
    engine::Toggle* found = toggle.get();
    if (found != nullptr) {
        found->onValueChanged.Unsubscribe(this, &OnToggleCondition::OnValueChanged);
        if (suspendedListeners) {
            found->onValueChanged = *suspendedListeners;
        }
    }
    // Emptied so a later entry cannot restore an old list.
    suspendedListeners.reset();
    toggle = {};
}

} // namespace Zentavo::Tutorial
