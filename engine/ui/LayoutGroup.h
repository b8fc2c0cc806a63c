#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class RectTransform;

// Space kept free inside a layout's rectangle.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Arranges the active children of its object (those with a RectTransform) in sibling order. Layouts
// do no work every frame: they run when LayoutRebuilder rebuilds a rectangle, and only while
// enabled, so screens switch them on, rebuild, and switch them off again.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0.0f;

    // Places the children inside the object's rectangle.
    virtual void Arrange() const = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    std::vector<RectTransform*> LaidOutChildren() const;
    // Moves child so that its top-left corner sits at (left, top) of its parent's local space.
    static void PlaceTopLeft(RectTransform& child, float left, float top);
};

} // namespace engine
