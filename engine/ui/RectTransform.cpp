/*
 * Derives a UI element's rectangle and anchored position from its anchors, pivot and sizeDelta,
 * asking the parents again on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Vector2 RectTransform::AnchorReferencePoint() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) {
        return Vector2::zero();
    }
    const Rect outer = parent->rect();
    // The pivot picks a point between the anchors: with anchors 0 and 1 and pivot 0.25, u is 0.25,
    // which in a parent 200 wide starting at -100 gives x = -50.
    const float u = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float v = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {outer.x + u * outer.width, outer.y + v * outer.height};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform()->localPosition();
    return Vector2{local.x, local.y} - AnchorReferencePoint();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector3 local = transform()->localPosition();
    const Vector2 placed = value + AnchorReferencePoint();
    transform()->SetLocalPosition({placed.x, placed.y, local.z});
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    // Only the direct parent is asked, so a plain object in between makes this rectangle a top
    // one.
    return parent != nullptr ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta;
    if (const RectTransform* parent = parentRect()) {
        const Rect outer = parent->rect();
        // Stretched anchors add their share of the parent: a span of 1 in a parent 800 wide with
        // sizeDelta.x -20 gives 780.
        size.x += (anchorMax.x - anchorMin.x) * outer.width;
        size.y += (anchorMax.y - anchorMin.y) * outer.height;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

} // namespace engine
