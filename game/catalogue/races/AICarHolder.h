#pragma once

#include "engine/reflect/Reflect.h"

#include <memory>

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class Driver_SO;

// One opponent of a race: its driver and its car. Races whose list generates opponents get run-time
// cars and drivers at race set-up; the holder then keeps them alive.
class AICarHolder {
public:
    Driver_SO* Driver() const { return driver; }
    void SetDriver(Driver_SO* value) { driver = value; }
    // Takes over a driver made at run time.
    void SetDriver(std::shared_ptr<Driver_SO> value);
    CarDatabase_SO* CarDatabase() const { return carDatabase; }
    void SetCarDatabase(CarDatabase_SO* value) { carDatabase = value; }
    // Takes over a car made at run time (a clone).
    void SetCarDatabase(std::shared_ptr<CarDatabase_SO> value);

    static void Describe(engine::reflect::Describer<AICarHolder>& d);

    Driver_SO* driver = nullptr;
    CarDatabase_SO* carDatabase = nullptr;

private:
    std::shared_ptr<Driver_SO> ownedDriver;
    std::shared_ptr<CarDatabase_SO> ownedCar;
};

} // namespace Zentavo::CarSystem
