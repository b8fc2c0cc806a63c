/*
 * Presses the bound control when the first finger lands and releases it when the last one lifts,
 * counting the fingers between.
 */
#include "game/vehicle/input/CustomOnScreenButton.h"

#include <utility>

CustomOnScreenButton::CustomOnScreenButton(const CustomOnScreenButton& other)
    : engine::MonoBehaviour(other), m_ControlPath(other.m_ControlPath) {
    if (!m_ControlPath.empty()) {
        control.SetControlPath(m_ControlPath);
    }
}

void CustomOnScreenButton::SetControlPathInternal(std::string path) {
    // Set on the control first, so a path that throws leaves the stored one unchanged.
    control.SetControlPath(path);
    m_ControlPath = std::move(path);
}

void CustomOnScreenButton::OnPointerDown() {
    if (_counter == 0) {
        control.SendValueToControl(1.0f);
    }
    ++_counter;
}

void CustomOnScreenButton::OnPointerUp() {
    if (_counter == 1) {
        control.SendValueToControl(0.0f);
    }
    --_counter;
}
