/*
 * Builds an asset from action JSON and then serves lookups across its maps. FromJson parses the
 * text and walks it with FieldReader objects that carry the path of the current element, so a bad
 * field is reported as an InputAssetError with its location. For each map, actions are added
 * before the bindings that name them, and control schemes are read last. The lookups search maps
 * in the order they were added, and changes to the mask or device list invalidate resolved
 * bindings so that actions find their controls again.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads one JSON object, naming each field by its path for the error messages.
class FieldReader {
public:
    // Keeps a reference to the JSON object and a view of the source name, so both must outlive the
    // reader and the children made from it.
    FieldReader(const Json& object, std::string path, std::string_view source)
        : object(object), path(std::move(path)), source(source) {
        if (!object.is_object()) {
            // The path parameter has been moved from by now, hence the member is named through
            // this.
            Fail(this->path, "must be an object");
        }
    }

    // A missing key and an explicit null are treated alike: empty text, or an error if required. A
    // required field that is present but "" passes here and is left to the caller.
    std::string String(const char* key, bool required = false) const {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            if (required) {
                Fail(Field(key), "is missing");
            }
            return {};
        }
        if (!it->is_string()) {
            Fail(Field(key), "must be a string");
        }
        return it->get<std::string>();
    }

    // Missing or null means false. The number 1 and the text "true" are rejected rather than
    // converted.
    bool Bool(const char* key) const {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            return false;
        }
        if (!it->is_boolean()) {
            Fail(Field(key), "must be true or false");
        }
        return it->get<bool>();
    }

    // Returns a pointer into the parsed document, not a copy. Null means the key is absent, which
    // differs from an empty array; with required set, absence is an error instead.
    const Json* Array(const char* key, bool required = false) const {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            if (required) {
                Fail(Field(key), "is missing");
            }
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(Field(key), "must be an array");
        }
        return &*it;
    }

    // The child path must be the full path from the root, since the parent's path is not put in
    // front of it.
    FieldReader Child(const Json& child, std::string childPath) const {
        return FieldReader(child, std::move(childPath), source);
    }

    // Under "maps[0]" the key "name" becomes "maps[0].name"; at the root, whose path is empty, it
    // stays "name".
    std::string Field(std::string_view key) const {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    // Joins source, field and problem, as in "input actions: maps[0].name: is missing". The field
    // part is left out for an error on the root itself.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        std::string message = source.empty() ? std::string("input actions") : std::string(source);
        message += ": ";
        if (!field.empty()) {
            message += field + ": ";
        }
        throw InputAssetError(message + problem);
    }

private:
    const Json& object;
    std::string path;
    std::string_view source;
};

// A type that is absent or empty means Value, and case is ignored. The last call does not return,
// so no value is needed after it.
InputActionType ParseType(const FieldReader& reader) {
    const std::string type = reader.String("type");
    if (type.empty() || inputtext::EqualsIgnoreCase(type, "Value")) {
        return InputActionType::Value;
    }
    if (inputtext::EqualsIgnoreCase(type, "Button")) {
        return InputActionType::Button;
    }
    if (inputtext::EqualsIgnoreCase(type, "PassThrough")) {
        return InputActionType::PassThrough;
    }
    reader.Fail(reader.Field("type"), "unknown action type \"" + type + "\" (Value, Button or PassThrough)");
}

void ReadActions(InputActionMap& map, const FieldReader& mapReader) {
    const Json* actions = mapReader.Array("actions");
    if (actions == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < actions->size(); ++i) {
        const std::string path = mapReader.Field("actions[" + std::to_string(i) + "]");
        // The fields are read outside the try block below, so their errors keep the exact field
        // path; a refusal by AddAction is reported against the whole action.
        const FieldReader reader = mapReader.Child((*actions)[i], path);
        InputAction::Setup setup;
        setup.name = reader.String("name", true);
        setup.type = ParseType(reader);
        setup.id = reader.String("id");
        setup.expectedControlType = reader.String("expectedControlType");
        setup.processors = reader.String("processors");
        setup.interactions = reader.String("interactions");
        setup.initialStateCheck = reader.Bool("initialStateCheck");
        try {
            map.AddAction(std::move(setup));
        } catch (const std::invalid_argument& error) {
            // Turns the refusal, for example unsupported interactions, into an asset error at a
            // path such as "maps[0].actions[2]".
            mapReader.Fail(path, error.what());
        }
    }
}

// Bindings are added in document order, and that order carries meaning: a composite's parts are
// recognised by following it.
void ReadBindings(InputActionMap& map, const FieldReader& mapReader) {
    const Json* bindings = mapReader.Array("bindings");
    if (bindings == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < bindings->size(); ++i) {
        const std::string path = mapReader.Field("bindings[" + std::to_string(i) + "]");
        const FieldReader reader = mapReader.Child((*bindings)[i], path);
        InputBinding binding;
        binding.name = reader.String("name");
        binding.id = reader.String("id");
        binding.path = reader.String("path");
        binding.interactions = reader.String("interactions");
        binding.processors = reader.String("processors");
        binding.groups = reader.String("groups");
        binding.action = reader.String("action");
        binding.isComposite = reader.Bool("isComposite");
        binding.isPartOfComposite = reader.Bool("isPartOfComposite");
        // Resolving handles a composite and a part in separate branches, so an entry claiming to
        // be both is refused here.
        if (binding.isComposite && binding.isPartOfComposite) {
            mapReader.Fail(path, "a binding cannot be a composite and a part of one");
        }
        try {
            map.AddBinding(binding);
        } catch (const std::invalid_argument& error) {
            mapReader.Fail(path, error.what());
        }
    }
}

InputControlScheme ReadScheme(const FieldReader& reader) {
    InputControlScheme scheme;
    scheme.name = reader.String("name", true);
    scheme.bindingGroup = reader.String("bindingGroup");
    // A scheme without a group uses its own name as the group, so a scheme "Gamepad" selects
    // bindings in group "Gamepad".
    if (scheme.bindingGroup.empty()) {
        scheme.bindingGroup = scheme.name;
    }
    if (const Json* devices = reader.Array("devices")) {
        for (std::size_t i = 0; i < devices->size(); ++i) {
            const FieldReader device =
                reader.Child((*devices)[i], reader.Field("devices[" + std::to_string(i) + "]"));
            scheme.deviceRequirements.push_back(
                {device.String("devicePath"), device.Bool("isOptional"), device.Bool("isOR")});
        }
    }
    return scheme;
}

} // namespace

InputActionAsset::InputActionAsset(std::string name) : assetName(std::move(name)) {}

InputActionAsset::~InputActionAsset() = default;

// Either returns a complete asset or throws; a half-built one is released by its unique_ptr.
// Malformed JSON and bad fields both surface as InputAssetError.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json,
                                                             std::string_view sourceName) {
    const std::string source = sourceName.empty() ? std::string("input actions") : std::string(sourceName);
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::parse_error& error) {
        throw InputAssetError(source + ": not valid JSON: " + error.what());
    }
    // The readers keep the source as a view: it lives in this frame for the whole parse.
    const FieldReader root(document, "", source);
    auto asset = std::make_unique<InputActionAsset>(root.String("name"));
    // The maps key must be there, but an empty array is accepted and gives an asset without maps.
    const Json* maps = root.Array("maps", true);
    for (std::size_t i = 0; i < maps->size(); ++i) {
        const std::string path = "maps[" + std::to_string(i) + "]";
        const FieldReader mapReader = root.Child((*maps)[i], path);
        const std::string name = mapReader.String("name", true);
        InputActionMap* map = nullptr;
        try {
            map = &asset->AddActionMap(name, mapReader.String("id"));
        } catch (const std::invalid_argument& error) {
            // An empty or repeated map name is blamed on the name field, for example
            // "maps[1].name".
            mapReader.Fail(mapReader.Field("name"), error.what());
        }
        ReadActions(*map, mapReader);
        ReadBindings(*map, mapReader);
    }
    if (const Json* schemes = root.Array("controlSchemes")) {
        for (std::size_t i = 0; i < schemes->size(); ++i) {
            const FieldReader reader = root.Child((*schemes)[i], "controlSchemes[" + std::to_string(i) + "]");
            asset->AddControlScheme(ReadScheme(reader));
        }
    }
    return asset;
}

InputActionMap& InputActionAsset::AddActionMap(std::string name, std::string id) {
    if (name.empty()) {
        throw std::invalid_argument("an action map needs a name");
    }
    // The lookup ignores case and also compares ids, so "driving" is refused beside "Driving", and
    // so is a name equal to another map's id.
    if (FindActionMap(name) != nullptr) {
        throw std::invalid_argument("there is already an action map \"" + name + "\"");
    }
    // Maps are held by pointer, so the returned reference stays valid when later maps make the
    // vector grow. Each map is also given this asset's address.
    maps.push_back(std::make_unique<InputActionMap>(std::move(name), std::move(id), this));
    return *maps.back();
}

// Names match without regard to case, ids exactly.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& map : maps) {
        if (inputtext::EqualsIgnoreCase(map->name(), nameOrId) ||
            (!map->id().empty() && map->id() == nameOrId)) {
            return map.get();
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("no action map \"" + std::string(nameOrId) + "\" in \"" + assetName +
                                    "\"");
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // Splits at the first slash: "Driving/Gas" looks for "Gas" in map "Driving" alone, with no
    // fallback to other maps. The part before the slash may also be a map's id.
    const auto slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash))) {
            if (InputAction* action = map->FindAction(nameOrId.substr(slash + 1))) {
                return action;
            }
        }
    } else {
        for (const auto& map : maps) {
            if (InputAction* action = map->FindAction(nameOrId)) {
                return action;
            }
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("no action \"" + std::string(nameOrId) + "\" in \"" + assetName + "\"");
    }
    return nullptr;
}

// Compares map addresses, so an equally named action in another asset does not count.
bool InputActionAsset::Contains(const InputAction& action) const {
    return std::any_of(maps.begin(), maps.end(),
                       [&action](const auto& map) { return &action.actionMap() == map.get(); });
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> list;
    for (const auto& map : maps) {
        for (const auto& action : map->actions()) {
            list.push_back(action.get());
        }
    }
    return list;
}

// Joins the maps' bindings in map order; FindBinding counts its index over this same sequence.
std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> list;
    for (const auto& map : maps) {
        const auto own = map->bindings();
        list.insert(list.end(), own.begin(), own.end());
    }
    return list;
}

// The index runs on across maps: if the first map has 3 bindings, the first binding of the second
// map has index 3.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    int index = 0;
    for (const auto& map : maps) {
        for (const InputBinding& binding : map->bindings()) {
            if (binding.Matches(mask)) {
                // The action is looked up in the map that owns the binding, so an equally named
                // action in an earlier map is not returned by mistake.
                action = map->FindAction(binding.action);
                return index;
            }
            ++index;
        }
    }
    action = nullptr;
    return -1;
}

// Names are not compared here; if two schemes share one, FindControlSchemeIndex returns the
// earlier.
void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
    schemes.push_back(std::move(scheme));
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        if (inputtext::EqualsIgnoreCase(schemes[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : maps) {
        map->Disable();
    }
}

// True when every map is enabled. The empty test is needed because all_of over no maps would give
// true.
bool InputActionAsset::enabled() const {
    return !maps.empty() &&
           std::all_of(maps.begin(), maps.end(), [](const auto& map) { return map->enabled(); });
}

// Passing nullopt removes the mask. It is stored before the invalidation, so actions that resolve
// afterwards see the new one.
void InputActionAsset::SetBindingMask(std::optional<InputBinding> bindingMask) {
    mask = std::move(bindingMask);
    InputSystem::InvalidateBindings();
}

// Works like the mask: nullopt lifts the limit, whereas an empty list is still a limit, one that
// names no device.
void InputActionAsset::SetDevices(std::optional<std::vector<int>> ids) {
    deviceIds = std::move(ids);
    InputSystem::InvalidateBindings();
}

} // namespace engine
