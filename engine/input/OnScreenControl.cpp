/*
 * Ties an on-screen control to one control of a shared virtual device and queues values into it.
 * SetControlPath checks a new path first, then lets go of the old control and attaches to the new
 * one. The device is looked up by id on each use instead of being held by pointer, so one that has
 * vanished is noticed. An id of 0 means that nothing is attached.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"

#include <stdexcept>

namespace engine {

OnScreenControl::OnScreenControl(std::string controlPath) {
    SetControlPath(std::move(controlPath));
}

OnScreenControl::~OnScreenControl() {
    ReleaseControl();
}

void OnScreenControl::SetControlPath(std::string controlPath) {
    const auto split = InputControlPath::SplitLayoutAndControl(controlPath);
    if (!split.has_value()) {
        throw std::invalid_argument("an on-screen control needs a path of the form <Layout>/control, not \"" +
                                    controlPath + "\"");
    }
    // The sample only serves to check the path. Nothing of the current binding is touched until
    // the last check has passed, so a throw leaves it whole.
    const auto sample = InputSystem::CreateDevice(split->first);
    if (sample == nullptr) {
        throw std::invalid_argument("on-screen controls cannot make a device of layout \"" + split->first +
                                    "\"");
    }
    const InputControl* target = sample->FindControl(split->second);
    // A derived control gets its value from its sources, as "anyKey" does on a keyboard, so it is
    // refused as a target.
    if (target == nullptr || target->IsDerived()) {
        throw std::invalid_argument("\"" + controlPath +
                                    "\" names no control an on-screen control can write");
    }
    // Must come before the members change: the rest value goes to the control that controlName
    // still names, on the device that deviceId still holds.
    ReleaseControl();
    path = std::move(controlPath);
    layout = split->first;
    controlName = split->second;
    Attach();
}

const InputControl* OnScreenControl::control() const {
    InputDevice* device = InputSystem::GetDeviceById(deviceId);
    return device != nullptr ? device->FindControl(controlName) : nullptr;
}

void OnScreenControl::SendValueToControl(float value) {
    // Target may attach a fresh device and change deviceId, so the lookup by id has to follow it.
    if (Target() != nullptr) {
        InputSystem::GetDeviceById(deviceId)->QueueValue(controlName, value);
    }
}

void OnScreenControl::SendValueToControl(Vector2 value) {
    if (Target() != nullptr) {
        InputSystem::GetDeviceById(deviceId)->QueueValue(controlName, value);
    }
}

void OnScreenControl::SendDefaultValueToControl() {
    InputControl* target = Target();
    if (target == nullptr) {
        return;
    }
    if (target->type() == InputControlType::Vector2) {
        SendValueToControl(Vector2::zero());
    } else {
        SendValueToControl(0.0f);
    }
}

void OnScreenControl::ReleaseControl() {
    if (deviceId == 0) {
        return;
    }
    if (InputSystem::GetDeviceById(deviceId) != nullptr) {
        // The rest value is queued while the device is still held. The check above also keeps
        // Target from attaching a new device just to reset it.
        SendDefaultValueToControl();
        InputSystem::ReleaseOnScreenDevice(deviceId);
    }
    // The path stays set, so a later send can attach again through Target.
    deviceId = 0;
}

InputControl* OnScreenControl::Target() {
    if (path.empty()) {
        return nullptr;
    }
    // The input system may have been reset under us (tests do): take a fresh device then.
    if (InputSystem::GetDeviceById(deviceId) == nullptr) {
        Attach();
    }
    return InputSystem::GetDeviceById(deviceId)->FindControl(controlName);
}

void OnScreenControl::Attach() {
    deviceId = InputSystem::AcquireOnScreenDevice(layout);
}

} // namespace engine
