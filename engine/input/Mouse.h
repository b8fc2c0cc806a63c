#pragma once

#include "engine/input/Pointer.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };

// A mouse: position, delta, the three buttons and the scroll wheel. Delta and scroll add up
// the movement queued for one update and go back to zero at the next.
class Mouse : public Pointer {
public:
    Mouse();

    static Mouse* current();

    const InputControl& leftButton() const { return *left; }
    const InputControl& rightButton() const { return *right; }
    const InputControl& middleButton() const { return *middle; }
    const InputControl& scroll() const { return *scrollControl; }

    void MoveTo(Vector2 screenPosition);
    void Press(MouseButton button);
    void Release(MouseButton button);
    void Scroll(Vector2 amount);

protected:
    void OnBeginUpdate() override;

private:
    InputControl& ButtonControl(MouseButton button) const;
    void SetButton(MouseButton button, float value);

    InputControl* left = nullptr;
    InputControl* right = nullptr;
    InputControl* middle = nullptr;
    InputControl* scrollControl = nullptr;
};

} // namespace engine
