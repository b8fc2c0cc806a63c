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

class UIView;
class UIPopup;

// A view started to show or to hide. Kinds keep the numbers the screens test for.
struct UIViewMessage {
    enum class Kind { Show = 1, Hide = 2 };

    UIView* view = nullptr;
    Kind kind = Kind::Show;
};

// A popup started to show or to hide.
struct UIPopupMessage {
    enum class Kind { Show = 1, Hide = 2 };

    UIPopup* popup = nullptr;
    std::string popupName;
    Kind kind = Kind::Show;
};

// The screen framework's message hub: game events, button, toggle, view and popup messages. Listeners are
// called in subscription order, on the main thread, like every engine event.
struct UIMessages {
    UIMessages() = delete;

    static inline Event<const GameEventMessage&> onGameEvent;
    static inline Event<const ButtonMessage&> onButtonMessage;
    static inline Event<const ToggleMessage&> onToggleMessage;
    static inline Event<const UIViewMessage&> onViewMessage;
    static inline Event<const UIPopupMessage&> onPopupMessage;

    static void SendGameEvent(const std::string& eventName);
    static void Send(const GameEventMessage& message);
    static void Send(const ButtonMessage& message);
    static void Send(const ToggleMessage& message);
    static void Send(const UIViewMessage& message);
    static void Send(const UIPopupMessage& message);

    // Drops every listener (tests, and a world torn down for a reload).
    static void ClearAllListeners();
};

} // namespace engine
