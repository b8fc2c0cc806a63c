#pragma once

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/foundation/save/SaveableScriptableObjectJsonConverter.h"

namespace Zentavo::CarSystem {

// Saved references to a car (in cards and rewards) are written as the car's id and read back as the
// all-cars database's car of that id.
struct CarDatabaseJsonConverter
    : SaveSystem::SaveableScriptableObjectJsonConverter<CarDatabaseJsonConverter, CarDatabase_SO> {
    static SaveSystem::SaveableDatabaseRootOnly<CarDatabase_SO>* GetDB() {
        return AllCarsDatabase_SO::Instance();
    }
};

} // namespace Zentavo::CarSystem
