/*
 * Holds an on/off value and settles each change with the toggle's group, if it has one, before
 * telling listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other), isOnValue(other.isOnValue), groupRef(other.groupRef) {}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = groupRef.get()) {
        old->Unregister(*this);
    }
    groupRef = WeakRef<ToggleGroup>(newGroup);
    if (newGroup != nullptr) {
        // Registered before the others are told to turn off: the group must already count this
        // toggle as on, or the last of them would turn itself back on.
        newGroup->Register(*this);
        if (isOnValue) {
            newGroup->NotifyToggleOn(*this, true);
        }
    }
}

bool Toggle::Press() {
    if (!CanBePressed()) {
        return false;
    }
    SetIsOn(!isOnValue);
    return true;
}

void Toggle::Set(bool value, bool notify) {
    const bool before = isOnValue;
    isOnValue = value;
    ToggleGroup* inGroup = groupRef.get();
    if (inGroup != nullptr && inGroup->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The new value is already stored, so AnyTogglesOn sees it. Switching off the only toggle
        // that is on finds none left and, unless allowSwitchOff is set, turns it on again; the
        // value then equals before and nothing is raised.
        if (isOnValue || (!inGroup->AnyTogglesOn() && !inGroup->allowSwitchOff)) {
            isOnValue = true;
            inGroup->NotifyToggleOn(*this, notify);
        }
    }
    if (before != isOnValue && notify) {
        onValueChanged.Raise(isOnValue);
    }
}

void Toggle::RemapReferences(const CloneMap& map) {
    map.Remap(groupRef);
    // Joins only after remapping, since until then groupRef is still the one copied from the
    // source.
    if (ToggleGroup* joined = groupRef.get()) {
        joined->Register(*this);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* joined = groupRef.get()) {
        joined->Unregister(*this);
    }
}

} // namespace engine
