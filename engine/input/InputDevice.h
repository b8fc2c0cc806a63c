#pragma once

#include "engine/input/InputControl.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A source of input: a keyboard, a mouse, a touch screen, a gamepad, or a virtual device that
// on-screen controls write into. A device owns its controls. Its values change only inside
// InputSystem::Update, by applying the events that the front end, the on-screen controls or a
// test queued before; reading a control between updates therefore gives the state of the last
// update, the same for every script of the frame.
class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // 0 until the device is added to the input system.
    int deviceId() const { return id; }
    const std::string& layout() const { return layoutName; }
    // True for the device's own layout and the layouts it builds on ("Mouse" is also a "Pointer").
    bool IsOfLayout(std::string_view layout) const;
    // Made for on-screen controls rather than for a real device.
    bool onScreen() const { return isOnScreen; }

    const std::vector<std::unique_ptr<InputControl>>& controls() const { return allControls; }
    // By path inside the device, without regard to case; nullptr when there is none.
    InputControl* FindControl(std::string_view path) const;
    // As FindControl, but throws std::invalid_argument naming the path.
    InputControl& GetControl(std::string_view path) const;

    // Queue a new value for a control; it takes effect in the next InputSystem::Update. Throws
    // std::invalid_argument when the control does not exist, is made from others, or holds
    // another kind of value.
    void QueueValue(std::string_view path, float value);
    void QueueValue(std::string_view path, Vector2 value);
    void QueueValue(std::string_view path, Vector3 value);

protected:
    InputDevice(std::string layout, std::vector<std::string> baseLayouts);

    InputControl& AddControl(std::string path, InputControlType type, std::vector<std::string> usages = {});
    InputControl& AddDerived(std::string path, InputControlDerivation derivation,
                             std::vector<InputControl*> sources,
                             InputControlType type = InputControlType::Axis);
    // A 2D stick with its x, y, up, down, left and right parts.
    InputControl& AddStick(const std::string& path, std::vector<std::string> usages = {});

    // Housekeeping at the start of every update, before the queued events: pointer deltas and
    // scroll go back to zero, touches move on from their end phase.
    virtual void OnBeginUpdate() {}

    // Changes a control now; only valid inside the update (from OnBeginUpdate or a queued event).
    void Write(InputControl& control, const InputValue& value);
    void Write(InputControl& control, float value) { Write(control, InputValue::FromFloat(value)); }
    void Write(InputControl& control, Vector2 value) { Write(control, InputValue::FromVector2(value)); }

    // Queues a change that the update applies to this device in order with the other events.
    void QueueChange(std::function<void(InputDevice&)> change) const;

private:
    friend class InputSystem;

    void QueueTyped(std::string_view path, const InputValue& value);

    int id = 0;
    bool isOnScreen = false;
    std::string layoutName;
    std::vector<std::string> baseLayouts;
    std::vector<std::unique_ptr<InputControl>> allControls;
};

} // namespace engine
