/*
 * Adds three buttons and a scroll control to the pointer's controls and queues moves, clicks and
 * scrolling as changes to them. Movement and scroll amounts are summed as the queued changes run,
 * and OnBeginUpdate clears both sums, so it has to come before the changes of the new update. The
 * left button also drives the pointer's press control.
 */
#include "engine/input/Mouse.h"

#include "engine/input/InputSystem.h"

namespace engine {

Mouse::Mouse() : Pointer("Mouse", {"Pointer"}) {
    left = &AddControl("leftButton", InputControlType::Button);
    right = &AddControl("rightButton", InputControlType::Button);
    middle = &AddControl("middleButton", InputControlType::Button);
    scrollControl = &AddStick("scroll");
}

Mouse* Mouse::current() {
    return dynamic_cast<Mouse*>(InputSystem::FindDevice("Mouse"));
}

void Mouse::MoveTo(Vector2 screenPosition) {
    QueueChange([this, screenPosition](InputDevice&) {
        // The old position is read when the change runs, not when it is queued, so moves chain:
        // from (0, 0), moves to (3, 0) and (5, 0) add 3 and 2, a delta of (5, 0). Position must
        // therefore be written last.
        const Vector2 moved = screenPosition - positionControl->ReadVector2();
        Write(*deltaControl, deltaControl->ReadVector2() + moved);
        Write(*positionControl, screenPosition);
    });
}

void Mouse::Press(MouseButton button) {
    SetButton(button, 1.0f);
}

void Mouse::Release(MouseButton button) {
    SetButton(button, 0.0f);
}

void Mouse::Scroll(Vector2 amount) {
    QueueChange(
        [this, amount](InputDevice&) { Write(*scrollControl, scrollControl->ReadVector2() + amount); });
}

void Mouse::OnBeginUpdate() {
    Write(*deltaControl, Vector2::zero());
    Write(*scrollControl, Vector2::zero());
}

InputControl& Mouse::ButtonControl(MouseButton button) const {
    switch (button) {
    case MouseButton::Right:
        return *right;
    case MouseButton::Middle:
        return *middle;
    default:
        return *left;
    }
}

void Mouse::SetButton(MouseButton button, float value) {
    QueueChange([this, button, value](InputDevice&) {
        Write(ButtonControl(button), value);
        if (button == MouseButton::Left) {
            Write(*pressControl, value);
        }
    });
}

} // namespace engine
