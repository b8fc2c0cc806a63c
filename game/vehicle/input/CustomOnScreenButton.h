#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/input/OnScreenControl.h"
#include "engine/ui/UIEventSystem.h"

#include <string>

// A touch button of the race screen that presses the control its path names ("<Keyboard>/upArrow"),
// so the car's actions react to it as to the key. Each finger on the button counts: the control stays
// pressed until the last finger is lifted. The UI's pointer routing presses and releases it, so a
// pedal held down keeps its key down.
class CustomOnScreenButton : public engine::MonoBehaviour, public engine::IPointerPressHandler {
public:
    CustomOnScreenButton() = default;
    CustomOnScreenButton(const CustomOnScreenButton& other);

    const std::string& controlPathInternal() const { return m_ControlPath; }
    // Throws std::invalid_argument for a path that names no control.
    void SetControlPathInternal(std::string path);

    // Pointer handlers of the UI.
    void OnPointerDown() override;
    void OnPointerUp() override;

    int pointersDown() const { return _counter; }

private:
    int _counter = 0;
    std::string m_ControlPath;
    engine::OnScreenControl control;
};
