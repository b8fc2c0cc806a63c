/*
 * Keeps the devices, the event queue and the enabled actions in one shared state, built on first
 * use. Changes and removals wait in the queue; an update first lets every device do its
 * housekeeping, then takes the events in order and runs the enabled actions after each one it
 * applies. Adding a device, by contrast, takes effect at once. Two counters let others notice
 * change: the stamp marks the event being applied, and the binding version tells that resolved
 * paths may be out of date.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputText.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Either a removal, with change left empty, or a change to run. The device is named by id and not
// by pointer, because it may be gone when the event's turn comes.
struct QueuedEvent {
    int deviceId = 0;
    bool removesDevice = false;
    std::function<void(InputDevice&)> change;
};

struct OnScreenDevice {
    int deviceId = 0;
    int users = 0;
};

// Whether the state below still exists: actions that outlive it at process exit must not touch it.
bool stateAlive = false;

struct InputState {
    std::vector<std::unique_ptr<InputDevice>> devices;
    std::vector<QueuedEvent> queue;
    // Not owned: an action must be unregistered before it is destroyed, or Dispatch would follow a
    // dangling pointer.
    std::vector<InputAction*> enabledActions;
    // Keyed by the lower-case layout name from LayoutKey.
    std::map<std::string, OnScreenDevice> onScreenDevices;
    std::uint64_t updateCount = 0;
    // Rises once for the housekeeping step and once per queued event, so an update with three
    // events raises it by four.
    std::uint64_t stamp = 0;
    std::uint64_t bindingVersion = 1;
    // Starts at 1 because id 0 marks a device that was not added.
    int nextDeviceId = 1;
    float pressPoint = 0.5f;
    bool started = false;

    InputState() { stateAlive = true; }
    // The flag is a plain bool outside this object, so it can still be read after the state is
    // destroyed.
    ~InputState() { stateAlive = false; }

    void AddStandardDevices();
};

// The standard devices are added on first use rather than in the constructor: adding goes
// through InputSystem, which asks for this state again.
InputState& State() {
    static InputState state;
    if (!state.started) {
        // Set before the devices are added: AddDevice calls State() again, and without the flag
        // that call would start adding them anew without end.
        state.started = true;
        state.AddStandardDevices();
    }
    return state;
}

std::string LayoutKey(std::string_view layout) {
    std::string key(layout);
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return key;
}

} // namespace

void InputState::AddStandardDevices() {
    InputSystem::AddDevice<Keyboard>();
    InputSystem::AddDevice<Mouse>();
    InputSystem::AddDevice<Touchscreen>();
}

void InputSystem::Update() {
    InputState& state = State();
    ++state.updateCount;

    ++state.stamp;
    for (const auto& device : state.devices) {
        device->OnBeginUpdate();
    }
    // Lets actions see the housekeeping changes under their own stamp, before the first event
    // writes new values.
    Dispatch();

    std::vector<QueuedEvent> events;
    // Events that callbacks queue from here on land in the emptied queue and wait for the next
    // update, so the loop below runs over a fixed list.
    events.swap(state.queue);
    std::vector<std::unique_ptr<InputDevice>> removed;
    for (QueuedEvent& event : events) {
        ++state.stamp;
        // Looked up afresh for each event, since earlier events and callbacks can change the
        // device list.
        auto it = std::find_if(state.devices.begin(), state.devices.end(),
                               [&event](const auto& device) { return device->deviceId() == event.deviceId; });
        if (it == state.devices.end()) {
            continue;
        }
        if (event.removesDevice) {
            // Kept alive to the end of the update: canceled callbacks may still name its controls.
            removed.push_back(std::move(*it));
            // The moved-from slot holds null and the lookup above dereferences every slot, so it
            // has to leave the list before the next search.
            state.devices.erase(it);
            InvalidateBindings();
        } else {
            // A std::exception from one change is logged and the remaining events still run.
            // Dispatch follows even then, as the change may have written some controls before it
            // threw.
            try {
                event.change(**it);
            } catch (const std::exception& error) {
                Debug::LogException(error, "input event for the " + (*it)->layout());
            }
        }
        Dispatch();
    }
}

void InputSystem::Dispatch() {
    // Callbacks may enable or disable actions, so the loop walks a copy. An action enabled
    // meanwhile waits for the next dispatch.
    const std::vector<InputAction*> snapshot = State().enabledActions;
    for (InputAction* action : snapshot) {
        const auto& enabled = State().enabledActions;
        // Only the address is compared, so an action unregistered by an earlier callback is
        // skipped without its pointer being followed.
        if (std::find(enabled.begin(), enabled.end(), action) != enabled.end()) {
            action->Process();
        }
    }
}

// Enabled actions stay registered and the counters run on. Ids are not reused: if the standard
// devices had 1 to 3, the new ones get 4 to 6, so an id kept from before matches no device.
void InputSystem::Reset() {
    InputState& state = State();
    state.queue.clear();
    state.devices.clear();
    state.onScreenDevices.clear();
    state.pressPoint = 0.5f;
    state.AddStandardDevices();
    InvalidateBindings();
}

std::uint64_t InputSystem::updateCount() {
    return State().updateCount;
}

float InputSystem::buttonPressPoint() {
    return State().pressPoint;
}

void InputSystem::SetButtonPressPoint(float pressPoint) {
    // Written as a negated comparison so that NaN is refused too; pressPoint <= 0 would let it
    // through.
    if (!(pressPoint > 0.0f)) {
        throw std::invalid_argument("the button press point must be above 0");
    }
    State().pressPoint = pressPoint;
}

// The list is a copy but the devices are still owned here: a pointer dies with the update that
// removes its device, or with Reset.
std::vector<InputDevice*> InputSystem::devices() {
    std::vector<InputDevice*> list;
    for (const auto& device : State().devices) {
        list.push_back(device.get());
    }
    return list;
}

InputDevice* InputSystem::GetDeviceById(int deviceId) {
    for (const auto& device : State().devices) {
        if (device->deviceId() == deviceId) {
            return device.get();
        }
    }
    return nullptr;
}

InputDevice* InputSystem::FindDevice(std::string_view layout) {
    for (const auto& device : State().devices) {
        if (!device->onScreen() && device->IsOfLayout(layout)) {
            return device.get();
        }
    }
    return nullptr;
}

InputDevice& InputSystem::AddDevice(std::unique_ptr<InputDevice> device) {
    if (device == nullptr) {
        throw std::invalid_argument("AddDevice needs a device");
    }
    if (device->deviceId() != 0) {
        throw std::invalid_argument("the " + device->layout() + " is already added");
    }
    InputState& state = State();
    // Both checks come before this, so a refused device uses up no id.
    device->id = state.nextDeviceId++;
    state.devices.push_back(std::move(device));
    InvalidateBindings();
    return *state.devices.back();
}

void InputSystem::RemoveDevice(int deviceId) {
    State().queue.push_back({deviceId, true, {}});
}

// The result is not part of the system yet: its id stays 0 until it is passed to AddDevice.
std::unique_ptr<InputDevice> InputSystem::CreateDevice(std::string_view layout) {
    if (inputtext::EqualsIgnoreCase(layout, "Keyboard")) {
        return std::make_unique<Keyboard>();
    }
    if (inputtext::EqualsIgnoreCase(layout, "Mouse")) {
        return std::make_unique<Mouse>();
    }
    if (inputtext::EqualsIgnoreCase(layout, "Touchscreen")) {
        return std::make_unique<Touchscreen>();
    }
    if (inputtext::EqualsIgnoreCase(layout, "Gamepad")) {
        return std::make_unique<Gamepad>();
    }
    return nullptr;
}

void InputSystem::QueueEvent(int deviceId, std::function<void(InputDevice&)> change) {
    State().queue.push_back({deviceId, false, std::move(change)});
}

int InputSystem::AcquireOnScreenDevice(std::string_view layout) {
    InputState& state = State();
    const std::string key = LayoutKey(layout);
    auto it = state.onScreenDevices.find(key);
    // The entry may name a device that was since removed by id. In that case a new device takes
    // over the entry with a single user.
    if (it != state.onScreenDevices.end() && GetDeviceById(it->second.deviceId) != nullptr) {
        ++it->second.users;
        return it->second.deviceId;
    }
    std::unique_ptr<InputDevice> device = CreateDevice(layout);
    if (device == nullptr) {
        throw std::invalid_argument("on-screen controls cannot make a device of layout \"" +
                                    std::string(layout) + "\"");
    }
    // Set before the device joins the list, so FindDevice cannot pick it as a real one.
    device->isOnScreen = true;
    const int id = AddDevice(std::move(device)).deviceId();
    state.onScreenDevices[key] = {id, 1};
    return id;
}

void InputSystem::ReleaseOnScreenDevice(int deviceId) {
    InputState& state = State();
    for (auto it = state.onScreenDevices.begin(); it != state.onScreenDevices.end(); ++it) {
        if (it->second.deviceId == deviceId) {
            // With two users the count goes from 2 to 1 to 0, and only the last release queues the
            // removal. The entry goes at once while the device stays until the next update;
            // acquiring the layout in between makes a new device with another id.
            if (--it->second.users <= 0) {
                state.onScreenDevices.erase(it);
                RemoveDevice(deviceId);
            }
            // Erasing invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

std::uint64_t InputSystem::bindingVersion() {
    return State().bindingVersion;
}

void InputSystem::InvalidateBindings() {
    ++State().bindingVersion;
}

std::uint64_t InputSystem::currentStamp() {
    return State().stamp;
}

void InputSystem::RegisterEnabled(InputAction& action) {
    auto& enabled = State().enabledActions;
    // A second entry would make Dispatch process the action twice per event.
    if (std::find(enabled.begin(), enabled.end(), &action) == enabled.end()) {
        enabled.push_back(&action);
    }
}

void InputSystem::UnregisterEnabled(InputAction& action) {
    // Tested before State() is called, which would otherwise hand out the destroyed static object.
    if (!stateAlive) {
        return;
    }
    auto& enabled = State().enabledActions;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), &action), enabled.end());
}

} // namespace engine
