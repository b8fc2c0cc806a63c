#include "game/catalogue/AllRaceListHolders_SO.h"

#include "engine/assets/Resources.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

AllRaceListHolders_SO& AllRaceListHolders_SO::Instance() {
    auto* database = engine::Resources::Load<AllRaceListHolders_SO>(ResourceName);
    if (database == nullptr) {
        throw std::runtime_error("the content has no race-list database \"" + std::string(ResourceName) + "\"");
    }
    return *database;
}

} // namespace Zentavo::CarSystem
