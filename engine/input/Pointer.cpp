/*
 * Creates the position, delta and press controls, which the derived devices write to directly
 * through the protected pointers.
 */
#include "engine/input/Pointer.h"

namespace engine {

Pointer::Pointer(std::string layout, std::vector<std::string> baseLayouts)
    : InputDevice(std::move(layout), std::move(baseLayouts)) {
    positionControl = &AddControl("position", InputControlType::Vector2);
    deltaControl = &AddControl("delta", InputControlType::Vector2);
    pressControl = &AddControl("press", InputControlType::Button);
}

} // namespace engine
