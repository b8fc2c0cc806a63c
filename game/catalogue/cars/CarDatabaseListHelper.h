/*
 * Narrows a car sequence by class, race type or maker by handing Query::Where a predicate that
 * captures the wanted value by copy.
 */
#pragma once

#include "game/catalogue/Query.h"
#include "game/catalogue/cars/CarDatabase_SO.h"

namespace Zentavo::CarSystem {

// Filters of car sequences; each keeps the order of the sequence it filters and they chain.
struct CarDatabaseListHelper {
    // The class is read through the car's model, so testing a car without a model throws
    // std::logic_error.
    static Query<CarDatabase_SO> FilterByClass(const Query<CarDatabase_SO>& cars, Common::CarClass carClass) {
        return cars.Where([carClass](const CarDatabase_SO& car) { return car.CarClass() == carClass; });
    }
    // The race type is stored on the car itself, so this test needs no model.
    static Query<CarDatabase_SO> FilterByRaceType(const Query<CarDatabase_SO>& cars,
                                                  Common::RaceType raceType) {
        return cars.Where([raceType](const CarDatabase_SO& car) { return car.RaceType() == raceType; });
    }
    // Like the class, the maker comes from the model and needs one to be set.
    static Query<CarDatabase_SO> FilterByManufacturer(const Query<CarDatabase_SO>& cars,
                                                      CarManufacturer manufacturer) {
        return cars.Where(
            [manufacturer](const CarDatabase_SO& car) { return car.Manufacturer() == manufacturer; });
    }
};

} // namespace Zentavo::CarSystem
