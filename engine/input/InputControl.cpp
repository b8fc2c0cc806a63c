#include "engine/input/InputControl.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

#include "engine/input/InputText.h"

#include <algorithm>

namespace engine {

namespace {

InputValue DefaultValueOf(InputControlType type) {
    switch (type) {
    case InputControlType::Vector2:
        return InputValue::FromVector2(Vector2::zero());
    case InputControlType::Vector3:
        return InputValue::FromVector3(Vector3::zero());
    default:
        return InputValue::FromFloat(0.0f);
    }
}

} // namespace

InputControl::InputControl(InputDevice& device, std::string path, InputControlType type,
                           std::vector<std::string> usages, InputControlDerivation derivation,
                           std::vector<const InputControl*> sources)
    : owner(device), controlPath(std::move(path)), controlType(type), controlUsages(std::move(usages)),
      derivation(derivation), sources(std::move(sources)), stored(DefaultValueOf(type)) {
    const auto slash = controlPath.rfind('/');
    controlName = slash == std::string::npos ? controlPath : controlPath.substr(slash + 1);
}

std::string InputControl::bindingPath() const {
    return "<" + owner.layout() + ">/" + controlPath;
}

bool InputControl::HasUsage(std::string_view usage) const {
    return std::any_of(controlUsages.begin(), controlUsages.end(),
                       [usage](const std::string& own) { return inputtext::EqualsIgnoreCase(own, usage); });
}

InputValue InputControl::ReadValue() const {
    if (derivation == InputControlDerivation::None) {
        return stored;
    }
    if (derivation == InputControlDerivation::MaxOfSources) {
        float largest = 0.0f;
        for (const InputControl* source : sources) {
            largest = std::max(largest, source->ReadValue().magnitude());
        }
        return InputValue::FromFloat(largest);
    }
    const Vector3 v = sources.front()->ReadValue().data;
    switch (derivation) {
    case InputControlDerivation::PositiveX:
        return InputValue::FromFloat(std::clamp(v.x, 0.0f, 1.0f));
    case InputControlDerivation::NegativeX:
        return InputValue::FromFloat(std::clamp(-v.x, 0.0f, 1.0f));
    case InputControlDerivation::PositiveY:
        return InputValue::FromFloat(std::clamp(v.y, 0.0f, 1.0f));
    case InputControlDerivation::NegativeY:
        return InputValue::FromFloat(std::clamp(-v.y, 0.0f, 1.0f));
    case InputControlDerivation::X:
        return InputValue::FromFloat(v.x);
    case InputControlDerivation::Y:
        return InputValue::FromFloat(v.y);
    default:
        return stored;
    }
}

bool InputControl::wasPressedThisFrame() const {
    return pressedInUpdate != 0 && pressedInUpdate == InputSystem::updateCount();
}

bool InputControl::wasReleasedThisFrame() const {
    return releasedInUpdate != 0 && releasedInUpdate == InputSystem::updateCount();
}

void InputControl::MarkChanged(std::uint64_t stamp, std::uint64_t updateIndex, float pressPoint) {
    lastChange = stamp;
    const float actuation = magnitude();
    if (!pressed && actuation >= pressPoint) {
        pressed = true;
        pressedInUpdate = updateIndex;
    } else if (pressed && actuation < pressPoint * 0.75f) {
        pressed = false;
        releasedInUpdate = updateIndex;
    }
    for (InputControl* dependent : dependents) {
        dependent->MarkChanged(stamp, updateIndex, pressPoint);
    }
}

} // namespace engine
