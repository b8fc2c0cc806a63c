/*
 * Forwards each framework message to the static event of its type, so senders and listeners share
 * these events without knowing each other.
 */
#include "engine/ui/UIMessages.h"

namespace engine {

// Wraps the name in a plain GameEventMessage, so listeners get no extra data; senders with a
// derived message call Send directly.
void UIMessages::SendGameEvent(const std::string& eventName) {
    Send(GameEventMessage(eventName));
}

void UIMessages::Send(const GameEventMessage& message) {
    onGameEvent.Raise(message);
}

void UIMessages::Send(const ButtonMessage& message) {
    onButtonMessage.Raise(message);
}

void UIMessages::Send(const ToggleMessage& message) {
    onToggleMessage.Raise(message);
}

void UIMessages::Send(const UIViewMessage& message) {
    onViewMessage.Raise(message);
}

void UIMessages::Send(const UIPopupMessage& message) {
    onPopupMessage.Raise(message);
}

void UIMessages::ClearAllListeners() {
    onGameEvent.Clear();
    onButtonMessage.Clear();
    onToggleMessage.Clear();
    onViewMessage.Clear();
    onPopupMessage.Clear();
}

} // namespace engine
