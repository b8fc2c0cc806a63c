#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The base of UI controls the player presses: a control answers the pointer only while it is
// interactable itself, every canvas group above it lets interaction through, it is live, and it
// sits under a live canvas.
class Selectable : public Behaviour {
public:
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value) { interactableValue = value; }

    // Interactable and not locked by a canvas group.
    bool IsInteractable() const;
    // What a press needs: IsInteractable, live, and drawn by a live canvas.
    bool CanBePressed() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool interactableValue = true;
};

} // namespace engine
