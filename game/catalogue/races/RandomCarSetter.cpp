/*
 * Picks the day's car from the catalogue cars that fit the race type and class, then hands a
 * dressed clone to the list. One generator serves the pick first and the dressing second, so the
 * order of the draws is part of the day's result.
 */
#include "game/catalogue/races/RandomCarSetter.h"

#include "engine/log/Debug.h"
#include "engine/random/RandomGenerator.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabaseListHelper.h"
#include "game/catalogue/customization/RandomCustomizationHelper.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/time/OnlineTime.h"

namespace Zentavo::CarSystem {

int RandomCarSetter::DayOfYearSeed() {
    const engine::DateTime now = Common::OnlineTime::Instance().Now();
    const engine::DateTime newYear = engine::DateTime::FromUtc(now.Year(), 1, 1);
    // Date drops the time of day, leaving whole days since 1 January. On 1 February that is 31,
    // plus 1 gives 32.
    return static_cast<int>((now.Date() - newYear).TotalDays()) + 1;
}

void RandomCarSetter::SetRandomCar() {
    if (RaceCategoryListHolder_SO == nullptr || race_SO == nullptr) {
        engine::Debug::LogError("RandomCarSetter: no race list or no race to choose a car for");
        return;
    }
    const std::vector<CarDatabase_SO*> cars =
        CarDatabaseListHelper::FilterByClass(
            CarDatabaseListHelper::FilterByRaceType(AllCarsDatabase_SO::Instance()->AllCars(),
                                                    race_SO->RaceType()),
            carClass)
            .ToVector();
    if (cars.empty()) {
        engine::Debug::LogError("RandomCarSetter: the catalogue has no " +
                                Common::EnumToString(race_SO->RaceType()) + " car of class " +
                                Common::EnumToString(carClass));
        // Clearing the car keeps one set earlier from being lent when nothing matches now.
        RaceCategoryListHolder_SO->SetPlayerCarToRaceWithInThisRace(nullptr);
        return;
    }
    engine::RandomGenerator generator(DayOfYearSeed());
    // The index refers to the filtered list, so adding, removing or reordering matching cars can
    // change the day's pick.
    const int index = generator.Range(0, static_cast<int>(cars.size()));
    // The clone takes the random dressing, so the catalogue's own car keeps its look.
    std::unique_ptr<CarDatabase_SO> lent = cars[static_cast<std::size_t>(index)]->Clone();
    // Dressed from the same day-seeded draw, so the lent car also looks the same all day.
    RandomCustomizationHelper::RandomizeCustomization(*lent, generator);
    RaceCategoryListHolder_SO->SetPlayerCarToRaceWithInThisRace(std::move(lent));
}

} // namespace Zentavo::CarSystem
