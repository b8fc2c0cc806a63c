#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/events/Event.h"

#include <string>
#include <vector>

namespace engine {

class Button;

// A button of the screen framework, known by name and category. When the Button on its object is
// clicked it sends a ButtonMessage with its name and category, then each of its game events, then
// raises clicked. Unless allowMultipleClicks is set, clicks within clickLockSeconds (unscaled) of
// the last one it served are ignored, so a double tap does not open a screen twice.
class NamedButton final : public MonoBehaviour {
public:
    NamedButton() = default;
    // A copy starts with no listeners.
    NamedButton(const NamedButton& other);

    std::string buttonName;
    std::string buttonCategory;
    bool allowMultipleClicks = false;
    float clickLockSeconds = 0.2f;
    // Sent by name on every click, in order.
    std::vector<std::string> gameEvents;

    Event<> clicked;

    void AddGameEvent(const std::string& eventName) { gameEvents.push_back(eventName); }
    Button* button() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClicked();

    float lastClickTime = -1.0f;
    bool hasClicked = false;
};

} // namespace engine
