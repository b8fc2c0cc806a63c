#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The rectangle of a UI element inside its parent's rectangle.
//
// It sits next to the object's Transform rather than replacing it, so world positions, parenting
// and sibling order (the drawing order) stay the Transform's; the Transform's local position is
// what is stored. Anchors and pivot are normalised over the parent rectangle and over this one;
// sizeDelta is the size beyond what the anchors span; the anchored position is the pivot's offset
// from the anchors' reference point in the parent rectangle.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    // Where the anchors put the pivot in the parent's local space (the origin without a parent).
    Vector2 AnchorReferencePoint() const;

    // The rectangle in local space, pivot at the origin, once the parent's size is known.
    Rect rect() const;
    // The parent's RectTransform, or nullptr at the top of a UI tree.
    RectTransform* parentRect() const;
};

} // namespace engine
