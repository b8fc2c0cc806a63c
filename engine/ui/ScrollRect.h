#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A window onto content larger than itself (car lists, store shelves). The normalised position is
// (0, 0) at the content's bottom-left and (1, 1) at its top-right edge; setting it moves the
// content's anchored position within the viewport (this object's rectangle when no viewport is
// set). onValueChanged is raised after each move.
class ScrollRect final : public Behaviour {
public:
    ScrollRect() = default;
    // A copy starts with no listeners.
    ScrollRect(const ScrollRect& other);

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return position; }
    // Clamped to [0, 1] on both axes; an axis that does not scroll keeps its value.
    void SetNormalizedPosition(Vector2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, position.y}); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({position.x, value}); }

    void RemapReferences(const CloneMap& map) override;

private:
    void MoveContent() const;

    Vector2 position{0.0f, 1.0f};
};

} // namespace engine
