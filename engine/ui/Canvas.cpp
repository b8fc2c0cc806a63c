/*
 * Finds the canvas above an element, tells whether every canvas over it is live, and raises
 * hierarchyChanged on enable and disable.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

Canvas::Canvas(const Canvas& other)
    : Behaviour(other), renderMode(other.renderMode), sortingOrder(other.sortingOrder) {}

Canvas* Canvas::Of(const Component& element) {
    return element.GetComponentInParent<Canvas>();
}

bool Canvas::IsUnderLiveCanvas(const Component& element) {
    bool found = false;
    for (const Transform* at = element.transform(); at != nullptr; at = at->parent()) {
        for (const Canvas* canvas : at->gameObject()->GetComponents<Canvas>()) {
            // One switched-off canvas at any level hides the element, so the walk can end here.
            if (!canvas->isActiveAndEnabled()) {
                return false;
            }
            found = true;
        }
    }
    return found;
}

void Canvas::OnEnable() {
    hierarchyChanged.Raise();
}

void Canvas::OnDisable() {
    hierarchyChanged.Raise();
}

} // namespace engine
