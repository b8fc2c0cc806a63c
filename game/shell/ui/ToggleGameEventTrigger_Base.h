#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>
#include <vector>

namespace Zentavo::UI {

// Adds a fixed list of game events to the framework toggle on its object when the object is
// created, sent each time the toggle turns on. Subclasses say which events.
class ToggleGameEventTrigger_Base : public engine::MonoBehaviour {
public:
    virtual std::vector<std::string> gameEventNameList() const = 0;

    void Awake() override;

protected:
    ToggleGameEventTrigger_Base() = default;
    ToggleGameEventTrigger_Base(const ToggleGameEventTrigger_Base&) = default;
};

} // namespace Zentavo::UI
