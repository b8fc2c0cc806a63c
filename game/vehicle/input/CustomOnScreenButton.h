#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/input/OnScreenControl.h"

#include <string>

// A touch button of the race screen that presses the control its path names ("<Keyboard>/upArrow"),
// so the car's actions react to it as to the key. Each finger on the button counts: the control stays
// pressed until the last finger is lifted.
class CustomOnScreenButton : public engine::MonoBehaviour {
public:
    CustomOnScreenButton() = default;
    CustomOnScreenButton(const CustomOnScreenButton& other);

    const std::string& controlPathInternal() const { return m_ControlPath; }
    // Throws std::invalid_argument for a path that names no control.
    void SetControlPathInternal(std::string path);

    // Pointer handlers of the UI.
    void OnPointerDown();
    void OnPointerUp();

    int pointersDown() const { return _counter; }

private:
    int _counter = 0;
    std::string m_ControlPath;
    engine::OnScreenControl control;
};
