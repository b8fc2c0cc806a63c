/*
 * Declares a gamepad's controls by name on top of InputDevice and finds the registered one through
 * InputSystem.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/InputSystem.h"

namespace engine {

Gamepad::Gamepad() : InputDevice("Gamepad", {}) {
    // This button and the next carry an extra name besides their own, for the submit and cancel
    // actions.
    AddControl("buttonSouth", InputControlType::Button, {"Submit"});
    AddControl("buttonEast", InputControlType::Button, {"Cancel"});
    AddControl("buttonWest", InputControlType::Button);
    AddControl("buttonNorth", InputControlType::Button);
    AddControl("leftShoulder", InputControlType::Button);
    AddControl("rightShoulder", InputControlType::Button);
    AddControl("leftTrigger", InputControlType::Button);
    AddControl("rightTrigger", InputControlType::Button);
    AddControl("start", InputControlType::Button);
    AddControl("select", InputControlType::Button);
    AddControl("leftStickPress", InputControlType::Button);
    AddControl("rightStickPress", InputControlType::Button);
    AddStick("leftStick");
    AddStick("rightStick");
    // Added the same way as the two sticks, not as separate buttons.
    AddStick("dpad");
}

Gamepad* Gamepad::current() {
    // Null when no such device is found or when it is not a Gamepad, so check before use.
    return dynamic_cast<Gamepad*>(InputSystem::FindDevice("Gamepad"));
}

} // namespace engine
