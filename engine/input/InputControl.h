#pragma once

#include "engine/input/InputValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;

enum class InputControlType { Button, Axis, Integer, Vector2, Vector3 };

// How a control that holds no state of its own is read from the controls it is made of:
// a stick's "up" is the positive half of its y, a keyboard's "shift" the larger of both shift keys.
enum class InputControlDerivation { None, MaxOfSources, PositiveX, NegativeX, PositiveY, NegativeY, X, Y };

// One button, axis or vector of a device, named by its path inside the device ("upArrow",
// "leftStick/up", "touch3/position"). Controls are made by their device and live as long as it;
// their values change only inside InputSystem::Update, while queued events are applied.
class InputControl {
public:
    // Made by InputDevice only; sources are the controls a derived control reads.
    InputControl(InputDevice& device, std::string path, InputControlType type,
                 std::vector<std::string> usages, InputControlDerivation derivation,
                 std::vector<const InputControl*> sources);
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& name() const { return controlName; }
    const std::string& path() const { return controlPath; }
    // The binding path that names exactly this control: "<Keyboard>/upArrow".
    std::string bindingPath() const;
    InputControlType type() const { return controlType; }
    InputDevice& device() const { return owner; }
    const std::vector<std::string>& usages() const { return controlUsages; }
    bool HasUsage(std::string_view usage) const;
    bool IsDerived() const { return derivation != InputControlDerivation::None; }

    InputValue ReadValue() const;
    float ReadFloat() const { return ReadValue().As<float>(controlPath); }
    Vector2 ReadVector2() const { return ReadValue().As<Vector2>(controlPath); }
    Vector3 ReadVector3() const { return ReadValue().As<Vector3>(controlPath); }
    float magnitude() const { return ReadValue().magnitude(); }

    // Pressed means pushed at least to the system's press point, released below 3/4 of it.
    bool isPressed() const { return pressed; }
    bool wasPressedThisFrame() const;
    bool wasReleasedThisFrame() const;

    // The event stamp of the last change: actions use it to see whether an event touched them.
    std::uint64_t changeStamp() const { return lastChange; }

private:
    friend class InputDevice;

    void Store(const InputValue& value) { stored = value; }
    void MarkChanged(std::uint64_t stamp, std::uint64_t updateIndex, float pressPoint);

    InputDevice& owner;
    std::string controlPath;
    std::string controlName;
    InputControlType controlType;
    std::vector<std::string> controlUsages;
    InputControlDerivation derivation;
    std::vector<const InputControl*> sources;
    std::vector<InputControl*> dependents;
    InputValue stored;
    std::uint64_t lastChange = 0;
    bool pressed = false;
    std::uint64_t pressedInUpdate = 0;
    std::uint64_t releasedInUpdate = 0;
};

} // namespace engine
