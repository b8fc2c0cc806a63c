#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

// A gamepad: the four face buttons ("buttonSouth" submits, "buttonEast" cancels), shoulders,
// triggers, start and select, two sticks with their presses, and the d-pad as a 2D control.
// On-screen controls write into a virtual one; a real pad would be fed by the front end through
// QueueValue.
class Gamepad : public InputDevice {
public:
    Gamepad();

    static Gamepad* current();

    const InputControl& buttonSouth() const { return GetControl("buttonSouth"); }
    const InputControl& leftStick() const { return GetControl("leftStick"); }
    const InputControl& rightStick() const { return GetControl("rightStick"); }
    const InputControl& dpad() const { return GetControl("dpad"); }
};

} // namespace engine
