#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>
#include <vector>

namespace engine {

class Toggle;

// A toggle of the screen framework, known by name and category. Each change of the Toggle on its
// object sends a ToggleMessage; turning on also sends each of its game events, in order.
class NamedToggle final : public MonoBehaviour {
public:
    std::string toggleName;
    std::string toggleCategory;
    // Sent by name each time the toggle turns on.
    std::vector<std::string> gameEventsOnTurnOn;

    void AddGameEventOnTurnOn(const std::string& eventName) { gameEventsOnTurnOn.push_back(eventName); }
    Toggle* toggle() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool isOn);
};

} // namespace engine
