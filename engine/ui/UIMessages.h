#pragma once

#include "engine/events/Event.h"

#include <string>

namespace engine {

// A named game event of the screen framework ("StartLoadScene", "OnLoadPreviousScene"): buttons,
// toggles and game code send them, the navigation graph and screens react to them. Game code may
// extend the message with data of its own.
struct GameEventMessage {
    std::string eventName;

    GameEventMessage() = default;
    explicit GameEventMessage(std::string name) : eventName(std::move(name)) {}
    GameEventMessage(const GameEventMessage&) = default;
    GameEventMessage& operator=(const GameEventMessage&) = default;
    virtual ~GameEventMessage() = default;
};

// A framework button was clicked: its name and category say which ("Back" is the back button).
struct ButtonMessage {
    std::string buttonName;
    std::string buttonCategory;
};

// A framework toggle changed.
struct ToggleMessage {
    std::string toggleName;
    std::string toggleCategory;
    bool isOn = false;
};

// The screen framework's message hub: game events, button and toggle messages. Views and popups
// add their own messages beside these. Listeners are called in subscription order, on the main
// thread, like every engine event.
struct UIMessages {
    UIMessages() = delete;

    static inline Event<const GameEventMessage&> onGameEvent;
    static inline Event<const ButtonMessage&> onButtonMessage;
    static inline Event<const ToggleMessage&> onToggleMessage;

    static void SendGameEvent(const std::string& eventName);
    static void Send(const GameEventMessage& message);
    static void Send(const ButtonMessage& message);
    static void Send(const ToggleMessage& message);

    // Drops every listener (tests, and a world torn down for a reload).
    static void ClearAllListeners();
};

} // namespace engine
