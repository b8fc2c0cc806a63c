#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button. Listeners join onClick (Subscribe, Unsubscribe, Clear to remove them all); Press
// is the pointer's click, and the front end and tests press buttons only through it.
class Button final : public Selectable {
public:
    Button() = default;
    // A copy starts with no listeners: whoever owns the copy wires it.
    Button(const Button& other) : Selectable(other) {}

    Event<> onClick;

    // Raises onClick when the button can be pressed; false (and nothing raised) otherwise.
    bool Press();
};

} // namespace engine
