#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/Query.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"
#include "game/foundation/variables/CarClassRaceTypeIDTuple.h"

#include <string>
#include <string_view>
#include <vector>

// The all-cars database: every car of the catalogue with the player's progress, the active car (the
// one the garage shows and races use) and the car last chosen for each pair of class and race type.
// Saved as {"it":[cars],"aci":active car id,"lucl":[{"c","r","id"}]}.
//
// A new player's values (SetToDefaultValues) have one car to race: the content names it
// (starterCarId), and the reset unlocks it and makes it active. The database resets before every load
// (its content sets setToDefaultOnLoad), so what is stored is always read over a new player's values.

namespace engine {
class RandomGenerator;
} // namespace engine

namespace Zentavo::CarSystem {

// The catalogue of cars with the player's progress; see the banner above.
class AllCarsDatabase_SO : public SaveSystem::SaveableDatabaseRootOnly<CarDatabase_SO> {
public:
    static constexpr const char* ResourceName = "All Cars Database";
    static AllCarsDatabase_SO* Instance();

    // Links every car to its upgrade holder, then loads; then the cars' snapshot pictures.
    bool Load() override;
    bool Load(std::string_view json) override;

    const std::string& ActiveCarID() const { return activeCarID; }
    // The active car, or nullptr while the active id is empty or names no car.
    CarDatabase_SO* ActiveCarDatabase() const;
    CarDatabase_SO* GetCarSOByID(std::string_view id) const;
    // The index must be inside the list (std::out_of_range otherwise).
    CarDatabase_SO* GetCarSOBYIndex(std::size_t index) const { return items.at(index); }
    // Every car, read afresh on each enumeration.
    Query<CarDatabase_SO> AllCars() const;
    Query<CarDatabase_SO> GetUnlockedCars() const;
    // E when no car is unlocked.
    Common::CarClass GetBestUnlockedCarClass() const;

    // Both forms raise OnActiveCarChanged, record the car as last used and save at the end of the
    // frame, every time. An id that names no car is refused (logged, nothing changes).
    void SetActiveCar(CarDatabase_SO* car);
    void SetActiveCar(std::string_view carId);
    void UpdateLastUsedCarList(const CarDatabase_SO& car);
    CarDatabase_SO* GetLastSelectedCar(Common::RaceType raceType, Common::CarClass carClass) const;
    const std::vector<Common::CarClassRaceTypeIDTuple>& LastUsedCarList() const { return lastUsedCarList; }
    void LoadSavedCarThumbs();

    const std::string& StarterCarId() const { return starterCarId; }
    void SetToDefaultValues() override;
    // A designer's shuffle of the catalogue's paint: every car's chosen body colour becomes the
    // decimal text of an index drawn from [0, item count - 1), so the last colour is never drawn.
    // Cars without a body-colour group are left alone. Nothing in the game itself calls it.
    void SetRandomSavedItemIdForBodyColor();
    void SetRandomSavedItemIdForBodyColor(engine::RandomGenerator& generator);
    // Checks the content and logs what is wrong with it.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<AllCarsDatabase_SO>& d);

private:
    void InitCars();

    std::string activeCarID;
    mutable CarDatabase_SO* activeCarDatabase = nullptr;
    std::vector<Common::CarClassRaceTypeIDTuple> lastUsedCarList;
    // Designer data: the car a new player starts with.
    std::string starterCarId;
};

} // namespace Zentavo::CarSystem
