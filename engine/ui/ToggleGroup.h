#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {

class Toggle;

// Makes its toggles act as one choice: at most one is on. Toggles join through Toggle::SetGroup.
class ToggleGroup final : public Behaviour {
public:
    ToggleGroup() = default;
    // A copy starts with no members; cloned toggles join it as they are wired.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // toggle turned on: every other member turns off.
    void NotifyToggleOn(const Toggle& toggle, bool sendCallback);

    std::vector<WeakRef<Toggle>> members;
};

} // namespace engine
