/*
 * Lets a holder own run-time opponents while readers go on using the same plain pointers as for
 * content assets.
 */
#include "game/catalogue/races/AICarHolder.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Driver_SO.h"

namespace Zentavo::CarSystem {

// The plain pointer must follow the owning one, since Driver() reads only the former. Passing null
// clears both.
void AICarHolder::SetDriver(std::shared_ptr<Driver_SO> value) {
    ownedDriver = std::move(value);
    driver = ownedDriver.get();
}

// Drops the holder's share of the previous run-time car, so a pointer to it obtained earlier may
// no longer be valid.
void AICarHolder::SetCarDatabase(std::shared_ptr<CarDatabase_SO> value) {
    ownedCar = std::move(value);
    carDatabase = ownedCar.get();
}

void AICarHolder::Describe(engine::reflect::Describer<AICarHolder>& d) {
    d.Field("driver", "", &AICarHolder::driver);
    d.Field("carDatabase", "", &AICarHolder::carDatabase);
}

} // namespace Zentavo::CarSystem
