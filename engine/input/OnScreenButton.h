#pragma once

#include "engine/input/OnScreenControl.h"

namespace engine {

// An on-screen button: pushed (1) while the pointer is down on it, at rest (0) once it is up.
class OnScreenButton : public OnScreenControl {
public:
    using OnScreenControl::OnScreenControl;

    void OnPointerDown() { SendValueToControl(1.0f); }
    void OnPointerUp() { SendValueToControl(0.0f); }
};

} // namespace engine
