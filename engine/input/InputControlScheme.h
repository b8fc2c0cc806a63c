#pragma once

#include <string>
#include <vector>

namespace engine {

// A way of playing ("Keyboard", "Mobile"): the binding group its bindings carry and the devices it
// asks for. The game picks one by masking the asset's bindings with its group.
struct InputControlScheme {
    // One device the scheme asks for, by control path ("<Touchscreen>").
    struct DeviceRequirement {
        std::string controlPath;
        bool isOptional = false;
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> deviceRequirements;
};

} // namespace engine
