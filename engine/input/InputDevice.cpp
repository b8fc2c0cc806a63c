#include "engine/input/InputDevice.h"

#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

bool Accepts(InputControlType type, InputValueType value) {
    switch (type) {
    case InputControlType::Button:
    case InputControlType::Axis:
    case InputControlType::Integer:
        return value == InputValueType::Float;
    case InputControlType::Vector2:
        return value == InputValueType::Vector2;
    case InputControlType::Vector3:
        return value == InputValueType::Vector3;
    }
    return false;
}

} // namespace

InputDevice::InputDevice(std::string layout, std::vector<std::string> baseLayouts)
    : layoutName(std::move(layout)), baseLayouts(std::move(baseLayouts)) {}

InputDevice::~InputDevice() = default;

bool InputDevice::IsOfLayout(std::string_view layout) const {
    if (inputtext::EqualsIgnoreCase(layout, layoutName)) {
        return true;
    }
    return std::any_of(baseLayouts.begin(), baseLayouts.end(), [layout](const std::string& base) {
        return inputtext::EqualsIgnoreCase(layout, base);
    });
}

InputControl* InputDevice::FindControl(std::string_view path) const {
    for (const auto& control : allControls) {
        if (inputtext::EqualsIgnoreCase(control->path(), path)) {
            return control.get();
        }
    }
    return nullptr;
}

InputControl& InputDevice::GetControl(std::string_view path) const {
    InputControl* control = FindControl(path);
    if (control == nullptr) {
        throw std::invalid_argument("the " + layoutName + " has no control \"" + std::string(path) + "\"");
    }
    return *control;
}

void InputDevice::QueueValue(std::string_view path, float value) {
    QueueTyped(path, InputValue::FromFloat(value));
}

void InputDevice::QueueValue(std::string_view path, Vector2 value) {
    QueueTyped(path, InputValue::FromVector2(value));
}

void InputDevice::QueueValue(std::string_view path, Vector3 value) {
    QueueTyped(path, InputValue::FromVector3(value));
}

void InputDevice::QueueTyped(std::string_view path, const InputValue& value) {
    InputControl& control = GetControl(path);
    if (control.IsDerived()) {
        throw std::invalid_argument("\"" + control.bindingPath() +
                                    "\" is made from other controls and cannot be set");
    }
    if (!Accepts(control.type(), value.type)) {
        throw std::invalid_argument("\"" + control.bindingPath() + "\" does not take a " +
                                    std::string(InputValueTypeName(value.type)));
    }
    QueueChange([target = &control, value](InputDevice& device) { device.Write(*target, value); });
}

InputControl& InputDevice::AddControl(std::string path, InputControlType type,
                                      std::vector<std::string> usages) {
    allControls.push_back(std::make_unique<InputControl>(*this, std::move(path), type, std::move(usages),
                                                         InputControlDerivation::None,
                                                         std::vector<const InputControl*>{}));
    return *allControls.back();
}

InputControl& InputDevice::AddDerived(std::string path, InputControlDerivation derivation,
                                      std::vector<InputControl*> sources, InputControlType type) {
    allControls.push_back(
        std::make_unique<InputControl>(*this, std::move(path), type, std::vector<std::string>{}, derivation,
                                       std::vector<const InputControl*>(sources.begin(), sources.end())));
    InputControl& derived = *allControls.back();
    for (InputControl* source : sources) {
        source->dependents.push_back(&derived);
    }
    return derived;
}

InputControl& InputDevice::AddStick(const std::string& path, std::vector<std::string> usages) {
    InputControl& stick = AddControl(path, InputControlType::Vector2, std::move(usages));
    AddDerived(path + "/x", InputControlDerivation::X, {&stick});
    AddDerived(path + "/y", InputControlDerivation::Y, {&stick});
    AddDerived(path + "/up", InputControlDerivation::PositiveY, {&stick}, InputControlType::Button);
    AddDerived(path + "/down", InputControlDerivation::NegativeY, {&stick}, InputControlType::Button);
    AddDerived(path + "/left", InputControlDerivation::NegativeX, {&stick}, InputControlType::Button);
    AddDerived(path + "/right", InputControlDerivation::PositiveX, {&stick}, InputControlType::Button);
    return stick;
}

void InputDevice::Write(InputControl& control, const InputValue& value) {
    if (control.stored.SameAs(value)) {
        return;
    }
    control.Store(value);
    control.MarkChanged(InputSystem::currentStamp(), InputSystem::updateCount(),
                        InputSystem::buttonPressPoint());
}

void InputDevice::QueueChange(std::function<void(InputDevice&)> change) const {
    InputSystem::QueueEvent(id, std::move(change));
}

} // namespace engine
