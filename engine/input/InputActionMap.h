#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputComposite.h"
#include "engine/input/InputProcessorList.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionAsset;
class InputDevice;

// A named set of actions with their bindings ("Player", "UI"). Enabling the map enables all its
// actions. A binding mask on the map (and one on its asset) lets through only the bindings that
// pass it; composites themselves pass, their parts are masked.
class InputActionMap {
public:
    explicit InputActionMap(std::string name, std::string id = {}, InputActionAsset* asset = nullptr);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return mapName; }
    const std::string& id() const { return mapId; }
    InputActionAsset* asset() const { return owner; }

    // Throws std::invalid_argument for an empty or repeated name.
    InputAction& AddAction(InputAction::Setup setup);
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Value);
    // Appends a binding; a part must follow its composite. Throws std::invalid_argument for an
    // unknown action, composite, part, processor or interaction.
    void AddBinding(const InputBinding& binding);

    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actionList; }
    std::vector<InputBinding> bindings() const;
    // By name (without regard to case) or id; nullptr, or std::invalid_argument when asked to throw.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // True when every action of the map is enabled.
    bool enabled() const;

    const std::optional<InputBinding>& bindingMask() const { return mask; }
    void SetBindingMask(std::optional<InputBinding> bindingMask);

private:
    friend class InputAction;

    struct BindingEntry {
        InputBinding binding;
        InputAction* action = nullptr;
        std::optional<InputComposite> composite;
        int part = -1;
        InputProcessorList processors;
    };

    bool PassesMasks(const InputBinding& binding) const;
    std::vector<InputDevice*> UsableDevices() const;

    std::string mapName;
    std::string mapId;
    InputActionAsset* owner;
    std::vector<std::unique_ptr<InputAction>> actionList;
    std::vector<BindingEntry> entries;
    std::optional<InputBinding> mask;
};

} // namespace engine
