#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

#include <algorithm>
#include <vector>

namespace Zentavo::Managers {

namespace {

bool initialized = false;

// Built on first use: the families list themselves from static initialisers of other sources.
std::vector<RegisterAbstractSubTypeConverters::Family>& Families() {
    static std::vector<RegisterAbstractSubTypeConverters::Family> families;
    return families;
}

} // namespace

void RegisterAbstractSubTypeConverters::InitializeAll() {
    if (initialized) {
        return;
    }
    // Set first: a family's registration may describe its base, which asks for the registry again.
    initialized = true;
    for (const Family family : std::vector<Family>(Families())) {
        family();
    }
}

bool RegisterAbstractSubTypeConverters::IsInitialized() {
    return initialized;
}

bool RegisterAbstractSubTypeConverters::ListFamily(Family family) {
    auto& families = Families();
    if (family == nullptr || std::find(families.begin(), families.end(), family) != families.end()) {
        return true;
    }
    families.push_back(family);
    if (initialized) {
        family();
    }
    return true;
}

} // namespace Zentavo::Managers
