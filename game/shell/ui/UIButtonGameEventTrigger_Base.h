#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>
#include <vector>

namespace Zentavo::UI {

// Adds a fixed list of game events to the framework button on its object when the object is
// created, so a click sends them by name. Subclasses say which events.
class UIButtonGameEventTrigger_Base : public engine::MonoBehaviour {
public:
    virtual std::vector<std::string> gameEventNameList() const = 0;

    void Awake() override;

protected:
    UIButtonGameEventTrigger_Base() = default;
    UIButtonGameEventTrigger_Base(const UIButtonGameEventTrigger_Base&) = default;
};

} // namespace Zentavo::UI
