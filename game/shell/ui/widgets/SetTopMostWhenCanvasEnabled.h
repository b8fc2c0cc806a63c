#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Transform;
} // namespace engine

namespace Zentavo::UI {

// Lifts an element above its canvas while that canvas is drawn: the element is handed to the view's
// top-most layer (SetTopMostListener) with a canvas group that keeps following the canvas's fade,
// and comes back under this object when the canvas goes away. Driven by the canvas's own
// notifications, so it is an engine-driven component.
class SetTopMostWhenCanvasEnabled final : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::CanvasGroup> parentCanvasGroup;
    engine::WeakRef<engine::Canvas> parentCanvas;
    engine::WeakRef<engine::Transform> child;

    SetTopMostWhenCanvasEnabled() = default;
    // A copy starts unlifted, with no group of its own.
    SetTopMostWhenCanvasEnabled(const SetTopMostWhenCanvasEnabled& other)
        : engine::MonoBehaviour(other), parentCanvasGroup(other.parentCanvasGroup),
          parentCanvas(other.parentCanvas), child(other.child) {}

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    bool IsLifted() const { return beforeState; }
    engine::CanvasGroup* AddedCanvasGroup() const { return canvasGroup.get(); }

    // What the canvas notifications lead to (public so a screen can force a check).
    void OnCanvasHierarchyChanged();
    void OnCanvasGroupChanged();

private:
    bool beforeState = false;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;
    engine::WeakRef<engine::Canvas> listenedCanvas;
    engine::WeakRef<engine::CanvasGroup> listenedGroup;
};

} // namespace Zentavo::UI
