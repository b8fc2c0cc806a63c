/*
 * Arranges children in a row at their own widths and reports the size that row needs; it moves
 * children but does not resize them.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Arrange() const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const Rect outer = own->rect();
    float left = outer.x + padding.left;
    for (RectTransform* child : LaidOutChildren()) {
        PlaceTopLeft(*child, left, outer.yMax() - padding.top);
        // With no padding and spacing 10, a first child 50 wide puts the second 60 from the left
        // edge.
        left += child->rect().width + spacing;
    }
}

Vector2 HorizontalLayoutGroup::PreferredSize() const {
    const auto children = LaidOutChildren();
    float width = padding.left + padding.right;
    float height = 0.0f;
    for (const RectTransform* child : children) {
        width += child->rect().width;
        height = Mathf::Max(height, child->rect().height);
    }
    // size() is unsigned, so without this check an empty list would wrap round to a huge count of
    // gaps.
    if (!children.empty()) {
        width += spacing * static_cast<float>(children.size() - 1);
    }
    return {width, height + padding.top + padding.bottom};
}

} // namespace engine
