#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control, alone or one of a ToggleGroup. onValueChanged is raised only when the value
// really changes. Inside a group, turning one toggle on first turns the others off (each raises
// its "off"), then raises its own "on"; a group that does not allow switching off keeps its last
// toggle on.
class Toggle final : public Selectable {
public:
    Toggle() = default;
    // A copy starts with no listeners; it joins the group once the clone is wired.
    Toggle(const Toggle& other);

    Event<bool> onValueChanged;

    bool isOn() const { return isOnValue; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return groupRef.get(); }
    // Leaves the old group and joins the new one (nullptr: none).
    void SetGroup(ToggleGroup* newGroup);

    // The pointer's click: flips the value when the toggle can be pressed.
    bool Press();

    void RemapReferences(const CloneMap& map) override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);

    bool isOnValue = false;
    WeakRef<ToggleGroup> groupRef;
};

} // namespace engine
