/*
 * Publishes a scene instance's transform on its catalogue car; with several instances of one car,
 * the last enabled wins.
 */
#include "game/catalogue/cars/CarDatabaseHolder.h"

#include "game/catalogue/cars/CarDatabase_SO.h"

namespace Zentavo::CarSystem {

void CarDatabaseHolder::OnEnable() {
    if (_carDatabase != nullptr) {
        _carDatabase->SetRuntimeTransform(transform());
    }
}

} // namespace Zentavo::CarSystem
