/*
 * Keeps weak references to the member toggles and turns the others off when one turns on.
 * Toggle::Set calls NotifyToggleOn, which calls back into Set on the other members, so both
 * classes must change together.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    const WeakRef<Toggle> ref(&toggle);
    // A toggle can register more than once, through SetGroup and RemapReferences, but is listed
    // once.
    if (std::find(members.begin(), members.end(), ref) == members.end()) {
        members.push_back(ref);
    }
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    // Also clears out references whose toggle is gone.
    std::erase_if(members, [&](const WeakRef<Toggle>& ref) { return ref.get() == &toggle || !ref; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> alive;
    for (const WeakRef<Toggle>& ref : members) {
        if (Toggle* toggle = ref.get()) {
            alive.push_back(toggle);
        }
    }
    return alive;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles()) {
        // Being on is the only test; whether the toggle is enabled plays no part.
        if (toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllow = allowSwitchOff;
    // Lifted for the loop, or Toggle::Set would turn the last toggle back on.
    allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = oldAllow;
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool sendCallback) {
    // Loops over a separate list, so a callback that makes a toggle join or leave does not change
    // the vector being walked.
    for (Toggle* other : Toggles()) {
        if (other == &toggle) {
            continue;
        }
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

} // namespace engine
