#pragma once

#include <string>
#include <vector>

namespace Zentavo::CarSystem {

// The replacement models of the default content (spoilers and rims), built in code as templates at
// the addresses their model assets name: one object per piece, drawn as a simple shape.
class CustomizationModelPrefabs {
public:
    // Registers every piece with the loader by address. Prefabs are forgotten when the engine is
    // reset, so start-up calls this again after every reset.
    static void RegisterPrefabs();
    static std::vector<std::string> Addresses();
};

} // namespace Zentavo::CarSystem
