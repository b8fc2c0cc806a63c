/*
 * Turns presses, moves, releases and wheel steps into button clicks, toggle flips, slider values
 * and scroll positions. Press runs the hit test and stores the control it finds, with the scroll
 * view around it; Move then acts on what was stored, wherever the pointer has gone, and Release
 * tests again to decide whether the gesture was a click. The stored references are read afresh and
 * checked for null at each event. Wheel steps need no press and share the scroll arithmetic with
 * dragging.
 */
#include "engine/frontend/UiPointer.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITree.h"

#include <vector>

namespace engine {

namespace {

// The right and bottom edges are outside, so a point on the border between two touching rectangles
// belongs to one of them only.
bool Inside(const Rect& rect, Vector2 point) {
    return point.x >= rect.xMin() && point.x < rect.xMax() && point.y >= rect.yMin() && point.y < rect.yMax();
}

// The nearest control on or above the object: buttons, toggles and sliders first, then scroll views.
Component* ControlOf(const GameObject& object) {
    // Nearness beats kind: a scroll view on this object wins over a button on its parent, and the
    // button-first order matters only within one object. A disabled control is passed over and the
    // climb goes on.
    for (const Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        GameObject* owner = at->gameObject();
        if (auto* button = owner->GetComponent<Button>(); button != nullptr && button->isActiveAndEnabled()) {
            return button;
        }
        if (auto* toggle = owner->GetComponent<Toggle>(); toggle != nullptr && toggle->isActiveAndEnabled()) {
            return toggle;
        }
        if (auto* slider = owner->GetComponent<Slider>(); slider != nullptr && slider->isActiveAndEnabled()) {
            return slider;
        }
        if (auto* scroll = owner->GetComponent<ScrollRect>();
            scroll != nullptr && scroll->isActiveAndEnabled()) {
            return scroll;
        }
    }
    return nullptr;
}

// Unlike ControlOf this passes over buttons, toggles and sliders, so a button in a list still
// leads to the list.
ScrollRect* ScrollAbove(const GameObject& object) {
    for (const Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        if (auto* scroll = at->gameObject()->GetComponent<ScrollRect>();
            scroll != nullptr && scroll->isActiveAndEnabled()) {
            return scroll;
        }
    }
    return nullptr;
}

} // namespace

UiPointer::Hit UiPointer::At(Vector2 point, const UiGeometry& geometry) {
    const std::vector<UITree::Item> items = UITree::DrawList();
    // The list is in paint order, so walking it backwards meets the topmost graphic first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic* graphic = it->graphic;
        if (!graphic->raycastTarget || !CanvasGroup::AllowsInteraction(*graphic)) {
            continue;
        }
        const std::optional<Rect> rect = geometry.ScreenRect(*graphic);
        // A row scrolled out of its list still has a rectangle; the clip test keeps it from being
        // hit there.
        if (!rect || !Inside(*rect, point) || !Inside(geometry.ClipRect(*graphic), point)) {
            continue;
        }
        // The first match ends the search even when no control is found for it, so a plain panel
        // that catches the pointer shields the buttons it covers.
        return {graphic, ControlOf(*graphic->gameObject())};
    }
    return {};
}

void UiPointer::Press(Vector2 point, const UiGeometry& geometry) {
    Cancel();
    last = point;
    const Hit hit = At(point, geometry);
    if (hit.control == nullptr) {
        return;
    }
    pressed = hit.control;
    if (auto* hitSlider = dynamic_cast<Slider*>(hit.control)) {
        // The value jumps to the pointer at once, before any movement.
        slider = hitSlider;
        DragSlider(*hitSlider, point, geometry);
    }
    // A press inside a list may become a drag of the list.
    scroll = ScrollAbove(*hit.control->gameObject());
}

void UiPointer::Move(Vector2 point, const UiGeometry& geometry) {
    const Vector2 delta = point - last;
    last = point;
    // A held slider takes the whole move, so the list around it stays still.
    if (Slider* held = slider.get()) {
        DragSlider(*held, point, geometry);
        return;
    }
    ScrollRect* list = scroll.get();
    if (list == nullptr || (delta.x == 0.0f && delta.y == 0.0f)) {
        return;
    }
    DragScroll(*list, delta, geometry);
    // Once the list moves, the button the drag began on is no longer clicked.
    if (pressed.get() != list) {
        // Only the press is dropped. The scroll reference stays, so further moves keep dragging
        // the list while Release finds nothing to click.
        pressed = nullptr;
    }
}

void UiPointer::Release(Vector2 point, const UiGeometry& geometry) {
    // Read before Cancel clears it; the gesture is already over when the control's Press runs.
    Component* began = pressed.get();
    Cancel();
    if (began == nullptr) {
        return;
    }
    const Hit hit = At(point, geometry);
    if (hit.control != began) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(began)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<Toggle*>(began)) {
        toggle->Press();
    }
}

void UiPointer::Scroll(Vector2 point, float steps, const UiGeometry& geometry) {
    const Hit hit = At(point, geometry);
    ScrollRect* list = hit.graphic != nullptr ? ScrollAbove(*hit.graphic->gameObject()) : nullptr;
    if (list == nullptr) {
        return;
    }
    // One wheel step moves the content as far as a short drag.
    constexpr float StepPixels = 60.0f;
    const Vector2 delta =
        list->vertical ? Vector2{0.0f, steps * StepPixels} : Vector2{steps * StepPixels, 0.0f};
    DragScroll(*list, delta, geometry);
}

void UiPointer::Cancel() {
    pressed = nullptr;
    slider = nullptr;
    scroll = nullptr;
}

bool UiPointer::holdsControl() const {
    return pressed.get() != nullptr || slider.get() != nullptr;
}

void UiPointer::DragSlider(Slider& held, Vector2 point, const UiGeometry& geometry) const {
    if (!held.CanBePressed()) {
        return;
    }
    const std::optional<Rect> rect = geometry.ScreenRect(held);
    if (!rect || rect->width <= 0.0f) {
        return;
    }
    // With the slider at x 200 and 400 wide, a pointer at 300 gives 0.25, and one at 700 is held
    // at 1.
    held.SetNormalizedValue(Mathf::Clamp01((point.x - rect->x) / rect->width));
}

void UiPointer::DragScroll(ScrollRect& list, Vector2 delta, const UiGeometry& geometry) {
    if (!list.isActiveAndEnabled()) {
        return;
    }
    const RectTransform* content = list.content.get();
    const RectTransform* viewport = list.viewport.get();
    // Without a viewport the list's own rectangle serves as the window onto the content.
    const Component& window =
        viewport != nullptr ? static_cast<const Component&>(*viewport) : static_cast<const Component&>(list);
    const std::optional<Rect> inner = content != nullptr ? geometry.ScreenRect(*content) : std::nullopt;
    const std::optional<Rect> outer = geometry.ScreenRect(window);
    if (!inner || !outer) {
        return;
    }
    // The spare size is the distance the content can travel, which equals 1 in normalized
    // position. Content 1000 high in a window 400 high has 600 to spare, so dragging down by 60
    // adds 0.1 to y. An axis with nothing to spare is left alone, which also avoids dividing by
    // zero.
    const float spareX = inner->width - outer->width;
    const float spareY = inner->height - outer->height;
    Vector2 position = list.normalizedPosition();
    // Content follows the pointer: dragging left shows what is further right, dragging down (screen
    // rows grow downward) what is further up.
    if (list.horizontal && spareX > 0.0f) {
        position.x -= delta.x / spareX;
    }
    if (list.vertical && spareY > 0.0f) {
        position.y += delta.y / spareY;
    }
    list.SetNormalizedPosition(position);
}

} // namespace engine
