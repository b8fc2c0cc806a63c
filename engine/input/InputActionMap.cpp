#include "engine/input/InputActionMap.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

InputActionMap::InputActionMap(std::string name, std::string id, InputActionAsset* asset)
    : mapName(std::move(name)), mapId(std::move(id)), owner(asset) {}

InputActionMap::~InputActionMap() = default;

InputAction& InputActionMap::AddAction(InputAction::Setup setup) {
    if (setup.name.empty()) {
        throw std::invalid_argument("an action needs a name");
    }
    if (FindAction(setup.name) != nullptr) {
        throw std::invalid_argument("the map \"" + mapName + "\" already has an action \"" + setup.name +
                                    "\"");
    }
    actionList.push_back(std::make_unique<InputAction>(*this, std::move(setup)));
    return *actionList.back();
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type) {
    InputAction::Setup setup;
    setup.name = std::move(name);
    setup.type = type;
    return AddAction(std::move(setup));
}

void InputActionMap::AddBinding(const InputBinding& binding) {
    if (!binding.interactions.empty()) {
        throw std::invalid_argument("interactions are not supported (\"" + binding.interactions + "\")");
    }
    BindingEntry entry;
    entry.binding = binding;
    entry.processors = InputProcessorList::Parse(binding.processors);
    if (binding.isPartOfComposite) {
        auto composite = std::find_if(entries.rbegin(), entries.rend(),
                                      [](const BindingEntry& e) { return !e.binding.isPartOfComposite; });
        if (composite == entries.rend() || !composite->binding.isComposite) {
            throw std::invalid_argument("the part \"" + binding.name + "\" does not follow a composite");
        }
        entry.part = composite->composite->PartIndex(binding.name);
        if (entry.part < 0) {
            throw std::invalid_argument(
                "\"" + binding.name + "\" is not a part of the composite \"" + composite->binding.path +
                "\" (parts: " + InputComposite::PartNames(composite->composite->kind()) + ")");
        }
        entry.action = composite->action;
    } else {
        if (binding.isComposite) {
            entry.composite = InputComposite::Parse(binding.path);
        }
        if (!binding.action.empty()) {
            entry.action = FindAction(binding.action);
            if (entry.action == nullptr) {
                throw std::invalid_argument("the map \"" + mapName + "\" has no action \"" + binding.action +
                                            "\"");
            }
        }
    }
    entries.push_back(std::move(entry));
    InputSystem::InvalidateBindings();
}

std::vector<InputBinding> InputActionMap::bindings() const {
    std::vector<InputBinding> list;
    list.reserve(entries.size());
    for (const BindingEntry& entry : entries) {
        list.push_back(entry.binding);
    }
    return list;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& action : actionList) {
        if (inputtext::EqualsIgnoreCase(action->name(), nameOrId) ||
            (!action->id().empty() && action->id() == nameOrId)) {
            return action.get();
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("no action \"" + std::string(nameOrId) + "\" in the map \"" + mapName +
                                    "\"");
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : actionList) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : actionList) {
        action->Disable();
    }
}

bool InputActionMap::enabled() const {
    return !actionList.empty() && std::all_of(actionList.begin(), actionList.end(),
                                              [](const auto& action) { return action->enabled(); });
}

void InputActionMap::SetBindingMask(std::optional<InputBinding> bindingMask) {
    mask = std::move(bindingMask);
    InputSystem::InvalidateBindings();
}

bool InputActionMap::PassesMasks(const InputBinding& binding) const {
    if (mask.has_value() && !binding.Matches(*mask)) {
        return false;
    }
    if (owner != nullptr && owner->bindingMask().has_value() && !binding.Matches(*owner->bindingMask())) {
        return false;
    }
    return true;
}

std::vector<InputDevice*> InputActionMap::UsableDevices() const {
    std::vector<InputDevice*> all = InputSystem::devices();
    if (owner == nullptr || !owner->devices().has_value()) {
        return all;
    }
    const auto& allowed = *owner->devices();
    std::erase_if(all, [&allowed](InputDevice* device) {
        return std::find(allowed.begin(), allowed.end(), device->deviceId()) == allowed.end();
    });
    return all;
}

} // namespace engine
