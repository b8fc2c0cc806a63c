/*
 * Stacks the children downwards from the top edge and works out the size such a stack needs, both
 * from the children's present rects.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const Rect outer = own->rect();
    // y grows upwards, so the running top starts at yMax and falls by each child's height plus
    // spacing.
    float top = outer.yMax() - padding.top;
    for (RectTransform* child : LaidOutChildren()) {
        PlaceTopLeft(*child, outer.x + padding.left, top);
        top -= child->rect().height + spacing;
    }
}

Vector2 VerticalLayoutGroup::PreferredSize() const {
    const auto children = LaidOutChildren();
    float width = 0.0f;
    float height = padding.top + padding.bottom;
    for (const RectTransform* child : children) {
        width = Mathf::Max(width, child->rect().width);
        height += child->rect().height;
    }
    // Three children with spacing 10 add 20; without the guard an empty list would wrap the
    // unsigned size() - 1.
    if (!children.empty()) {
        height += spacing * static_cast<float>(children.size() - 1);
    }
    return {width + padding.left + padding.right, height};
}

} // namespace engine
