/*
 * Supplies what the concrete layouts share: collecting the children to arrange and placing one by
 * its corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        GameObject* child = own->GetChild(i)->gameObject();
        // Only the child's own flag counts, so a layout under an inactive parent still sees its
        // children.
        if (!child->activeSelf()) {
            continue;
        }
        if (auto* rect = child->GetComponent<RectTransform>()) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::PlaceTopLeft(RectTransform& child, float left, float top) {
    const Rect inner = child.rect();
    const float z = child.transform()->localPosition().z;
    // The position is that of the pivot: a centred pivot, size 100 by 40 and corner (0, 0) give
    // (50, -20).
    child.transform()->SetLocalPosition(
        {left + child.pivot.x * inner.width, top - (1.0f - child.pivot.y) * inner.height, z});
}

} // namespace engine
