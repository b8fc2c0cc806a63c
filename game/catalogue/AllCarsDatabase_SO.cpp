#include "game/catalogue/AllCarsDatabase_SO.h"

#include "engine/assets/Resources.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

AllCarsDatabase_SO& AllCarsDatabase_SO::Instance() {
    auto* database = engine::Resources::Load<AllCarsDatabase_SO>(ResourceName);
    if (database == nullptr) {
        throw std::runtime_error("the content has no car database \"" + std::string(ResourceName) + "\"");
    }
    return *database;
}

void AllCarsDatabase_SO::Describe(engine::reflect::Describer<AllCarsDatabase_SO>& d) {
    d.Field("activeCarID", "aci", &AllCarsDatabase_SO::activeCarID);
    // Read as saved: the reset's own entries must not stand before the saved ones.
    d.Field("lastUsedCarList", "lucl", &AllCarsDatabase_SO::lastUsedCarList).ReplaceOnRead();
    d.Base<SaveSystem::SaveableDatabaseRootOnly<CarDatabase_SO>>();
}

void AllCarsDatabase_SO::SetToDefaultValues() {
    SaveableDatabaseRootOnly::SetToDefaultValues();
    lastUsedCarList.clear();
    activeCarID.clear();
}

} // namespace Zentavo::CarSystem
