#pragma once

#include "engine/input/InputActionMap.h"
#include "engine/input/InputAssetError.h"
#include "engine/input/InputControlScheme.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of action maps and control schemes, read from the action-asset JSON:
//   { "name": ..., "maps": [ { "name", "id", "actions": [ { "name", "type": "Value" | "Button" |
//     "PassThrough", "id", "expectedControlType", "processors", "interactions",
//     "initialStateCheck" } ], "bindings": [ { "name", "id", "path", "interactions", "processors",
//     "groups", "action", "isComposite", "isPartOfComposite" } ] } ],
//     "controlSchemes": [ { "name", "bindingGroup", "devices": [ { "devicePath", "isOptional",
//     "isOR" } ] } ] }
// A binding mask or a device list set on the asset applies to every map.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {});
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Throws InputAssetError naming sourceName and the field at fault.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json,
                                                      std::string_view sourceName = {});

    const std::string& name() const { return assetName; }

    // Throws std::invalid_argument for an empty or repeated name.
    InputActionMap& AddActionMap(std::string name, std::string id = {});
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps; }
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;

    // "Map/Action", or an action name or id searched in every map, first map first. nullptr, or
    // std::invalid_argument when asked to throw.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction& action) const;
    std::vector<InputAction*> actions() const;

    std::vector<InputBinding> bindings() const;
    // The index (over bindings()) of the first binding that passes the mask, and its action; -1
    // and nullptr when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    void AddControlScheme(InputControlScheme scheme);
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes; }
    int FindControlSchemeIndex(std::string_view name) const;

    void Enable();
    void Disable();
    bool enabled() const;

    const std::optional<InputBinding>& bindingMask() const { return mask; }
    void SetBindingMask(std::optional<InputBinding> bindingMask);
    // Ids of the only devices the bindings may use; nullopt for every device.
    const std::optional<std::vector<int>>& devices() const { return deviceIds; }
    void SetDevices(std::optional<std::vector<int>> ids);

private:
    std::string assetName;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputControlScheme> schemes;
    std::optional<InputBinding> mask;
    std::optional<std::vector<int>> deviceIds;
};

} // namespace engine
