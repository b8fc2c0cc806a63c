#pragma once

#include "engine/core/WeakRef.h"
#include "engine/frontend/UiGeometry.h"

namespace engine {

class Button;
class Component;
class Graphic;
class ScrollRect;
class Slider;
class Toggle;

// The mouse (or a finger) on the UI model as the player sees it painted: a press and release on
// the same button clicks it, on a toggle flips it; dragging moves a slider's value or a scroll
// view's content, and the wheel scrolls the view under the pointer. What is under a point is the
// topmost drawn graphic that catches the pointer there, inside its scroll views; the control is the
// nearest one on or above that graphic, and it must be pressable (Button::Press and the others
// check that again). Points are in drawable pixels from the top-left corner.
class UiPointer {
public:
    struct Hit {
        const Graphic* graphic = nullptr;
        Component* control = nullptr;
    };

    // The topmost graphic at the point and the control it belongs to (either may be null).
    static Hit At(Vector2 point, const UiGeometry& geometry);

    void Press(Vector2 point, const UiGeometry& geometry);
    void Move(Vector2 point, const UiGeometry& geometry);
    void Release(Vector2 point, const UiGeometry& geometry);
    // Steps of the wheel, positive away from the user (content moves down the list).
    void Scroll(Vector2 point, float steps, const UiGeometry& geometry);
    // The pointer went away (focus lost): nothing is clicked.
    void Cancel();

    // True while a press that began on a control is held.
    bool holdsControl() const;

private:
    void DragSlider(Slider& slider, Vector2 point, const UiGeometry& geometry) const;
    static void DragScroll(ScrollRect& scroll, Vector2 delta, const UiGeometry& geometry);

    WeakRef<Component> pressed;
    WeakRef<Slider> slider;
    WeakRef<ScrollRect> scroll;
    Vector2 last;
};

} // namespace engine
