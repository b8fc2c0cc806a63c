/*
 * Writes the layout group's preferred size into the RectTransform beside it, on the axes set to
 * PreferredSize.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() const {
    RectTransform* own = GetComponent<RectTransform>();
    const LayoutGroup* layout = GetComponent<LayoutGroup>();
    if (own == nullptr || layout == nullptr || !layout->enabled()) {
        return;
    }
    const Vector2 preferred = layout->PreferredSize();
    if (horizontalFit == FitMode::PreferredSize) {
        // Bringing the anchors together stops this axis stretching with the parent, so sizeDelta
        // can hold the size itself.
        own->anchorMax.x = own->anchorMin.x;
        own->sizeDelta.x = preferred.x;
    }
    if (verticalFit == FitMode::PreferredSize) {
        own->anchorMax.y = own->anchorMin.y;
        own->sizeDelta.y = preferred.y;
    }
}

} // namespace engine
