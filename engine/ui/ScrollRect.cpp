/*
 * Turns a normalised scroll position into the content's anchored position; the setters clamp and
 * store it, move the content, then notify.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other), content(other.content), viewport(other.viewport), horizontal(other.horizontal),
      vertical(other.vertical), position(other.position) {}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    const Vector2 next{horizontal ? Mathf::Clamp01(value.x) : position.x,
                       vertical ? Mathf::Clamp01(value.y) : position.y};
    // There is no test for a change: setting the same position again still moves the content and
    // raises the event.
    position = next;
    MoveContent();
    onValueChanged.Raise(position);
}

void ScrollRect::MoveContent() const {
    RectTransform* moved = content.get();
    if (moved == nullptr) {
        return;
    }
    const RectTransform* view = viewport ? viewport.get() : GetComponent<RectTransform>();
    const Vector2 viewSize = view != nullptr ? view->rect().size() : Vector2::zero();
    const Vector2 contentSize = moved->rect().size();
    // Content smaller than the window has no overflow, so it stays at 0 whatever the position.
    const Vector2 overflow{Mathf::Max(0.0f, contentSize.x - viewSize.x),
                           Mathf::Max(0.0f, contentSize.y - viewSize.y)};
    Vector2 anchored = moved->anchoredPosition();
    if (horizontal) {
        anchored.x = -overflow.x * position.x;
    }
    if (vertical) {
        // The vertical axis is flipped: content 1000 high in a window of 400 overflows by 600, so
        // position 1 gives 0 and position 0 gives 600.
        anchored.y = overflow.y * (1.0f - position.y);
    }
    moved->SetAnchoredPosition(anchored);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

} // namespace engine
