#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace engine {

// Fades and locks a whole branch of a UI tree: its alpha multiplies into everything below it, and
// a group that is not interactable (or does not block raycasts) makes every control below it
// ignore the pointer. A group that ignores parent groups starts the chain afresh.
class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;
    // A copy starts with no listeners.
    CanvasGroup(const CanvasGroup& other);

    float alpha() const { return alphaValue; }
    void SetAlpha(float value);
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycastsValue; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroupsValue; }
    void SetIgnoreParentGroups(bool value);

    // Raised after any of the values above changes.
    Event<> changed;

    // The product of the live groups' alphas from the element up to the first group that ignores
    // its parents.
    static float EffectiveAlpha(const Component& element);
    // Every live group on that chain lets the pointer through.
    static bool AllowsInteraction(const Component& element);

private:
    float alphaValue = 1.0f;
    bool interactableValue = true;
    bool blocksRaycastsValue = true;
    bool ignoreParentGroupsValue = false;
};

} // namespace engine
