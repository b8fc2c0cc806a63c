#pragma once

#include "engine/input/InputDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Input: devices, action assets and on-screen controls.
//
// The game never reads raw device events. A window front end (or a test, or the autoplay
// driver) queues what happened on the devices: Keyboard::Press, Mouse::MoveTo,
// Touchscreen::BeginTouch, OnScreenControl::SendValueToControl, InputDevice::QueueValue.
// Nothing changes until InputSystem::Update, which the frame loop calls once per frame before
// the scripts' Update. It applies the queued events one by one, in order, and after each one
// runs the started / performed / canceled callbacks of every enabled action the event touched,
// so a press and a release inside one frame still reach the game as two changes. Between
// updates every control and action reads the same, whoever asks.
//
// Actions come from an InputActionAsset (JSON: maps of actions and bindings, control schemes);
// bindings name controls by path ("<Keyboard>/upArrow", "<Touchscreen>/touch*/position",
// "*/{Submit}"), composites turn keys into axes and vectors, and a binding mask by control scheme
// chooses which bindings count. Everything is main-thread only.
//
// InputSystem::Reset gives tests a clean system: no queued events, a fresh keyboard, mouse and
// touch screen, and no on-screen devices.

namespace engine {

class InputAction;

// The static front of the input system; see the banner above.
class InputSystem {
public:
    // Applies the queued events and runs the action callbacks. Once per frame.
    static void Update();
    static void Reset();

    // Number of updates so far; "this frame" means the update with this number.
    static std::uint64_t updateCount();

    // The actuation at which buttons count as pressed (0.5 unless changed).
    static float buttonPressPoint();
    static void SetButtonPressPoint(float pressPoint);

    static std::vector<InputDevice*> devices();
    static InputDevice* GetDeviceById(int deviceId);
    // The first device of the layout that is not an on-screen device, or nullptr.
    static InputDevice* FindDevice(std::string_view layout);

    static InputDevice& AddDevice(std::unique_ptr<InputDevice> device);
    template <class T> static T& AddDevice() {
        auto device = std::make_unique<T>();
        T& added = *device;
        AddDevice(std::move(device));
        return added;
    }
    // Queued like any event: the device goes inside the next update, after the events before it,
    // and the actions it drove are canceled.
    static void RemoveDevice(int deviceId);
    // A new device of a layout the system knows ("Keyboard", "Mouse", "Touchscreen", "Gamepad"),
    // or nullptr.
    static std::unique_ptr<InputDevice> CreateDevice(std::string_view layout);

    // Queues a change to a device. Events for a device that is gone by then are dropped.
    static void QueueEvent(int deviceId, std::function<void(InputDevice&)> change);

    // The shared virtual device that on-screen controls of one layout write into; made on first
    // use, removed when its last user lets go. Throws std::invalid_argument for an unknown layout.
    static int AcquireOnScreenDevice(std::string_view layout);
    static void ReleaseOnScreenDevice(int deviceId);

    // Changes whenever what a binding path resolves to may have changed: devices added or
    // removed, binding masks, new bindings.
    static std::uint64_t bindingVersion();
    static void InvalidateBindings();

private:
    friend class InputDevice;
    friend class InputAction;

    // The stamp of the event being applied; controls record it when they change.
    static std::uint64_t currentStamp();
    static void RegisterEnabled(InputAction& action);
    static void UnregisterEnabled(InputAction& action);
    static void Dispatch();
};

} // namespace engine
