#pragma once

#include "engine/input/InputDevice.h"

namespace engine {

// What every pointing device has: a screen position in pixels, the movement since the last
// update, and a press (the mouse's left button, the primary finger).
class Pointer : public InputDevice {
public:
    const InputControl& position() const { return *positionControl; }
    const InputControl& delta() const { return *deltaControl; }
    const InputControl& press() const { return *pressControl; }

protected:
    Pointer(std::string layout, std::vector<std::string> baseLayouts);

    InputControl* positionControl = nullptr;
    InputControl* deltaControl = nullptr;
    InputControl* pressControl = nullptr;
};

} // namespace engine
