/*
 * Finds cars by scanning the garages' id lists and works out the active garage on every call from
 * the active car that AllCarsDatabase_SO holds; no active index is stored here. Lookups run from
 * the active car's id to its garage index and then to that garage's list, and a miss travels along
 * as -1 or nullptr. SetActiveGarageIndex and SwapCar change the active car through the database
 * and raise isGarageChanged, which AddCar leaves alone. Returned pointers and references lead into
 * the lists themselves, so don't keep them across a change to the garages.
 */
#include "game/catalogue/Garage_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/CatalogueAssetTypes.h"

#include <algorithm>

namespace Zentavo::CarSystem {

namespace {

// A static list, so that ActiveGarageCarIdList can return a reference that stays valid when there
// is no garage to refer to.
const Garage_SO::CarIdList& EmptyGarage() {
    static const Garage_SO::CarIdList empty;
    return empty;
}

// The garage works without the all-cars database (broken content): no car is active then.
const std::string& ActiveCarId() {
    static const std::string none;
    const AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
    return cars != nullptr ? cars->ActiveCarID() : none;
}

} // namespace

Garage_SO* Garage_SO::Instance() {
    RegisterCatalogueAssetTypes();
    return engine::Resources::Load<Garage_SO>(ResourceName);
}

// The first match wins, so an id held twice reports the lower garage.
int Garage_SO::GetGarageIndexOfCar(std::string_view carId) const {
    for (std::size_t i = 0; i < garageIndexAndCarIDListList.size(); ++i) {
        const CarIdList& garage = garageIndexAndCarIDListList[i];
        if (std::find(garage.begin(), garage.end(), carId) != garage.end()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Garage_SO::ActiveGarageIndex() const {
    return GetGarageIndexOfCar(ActiveCarId());
}

const Garage_SO::CarIdList& Garage_SO::ActiveGarageCarIdList() const {
    const CarIdList* garage = GetGarageCarsByActiveCar();
    return garage != nullptr ? *garage : EmptyGarage();
}

const Garage_SO::CarIdList* Garage_SO::GetGarageCarsByActiveCar() const {
    // Without an active garage the index is -1, which the range check in GetCarIdsInGarage turns
    // into nullptr.
    return GetCarIdsInGarage(ActiveGarageIndex());
}

int Garage_SO::GetActiveCarIndex() const {
    const std::string& active = ActiveCarId();
    if (active.empty()) {
        return -1;
    }
    const CarIdList& garage = ActiveGarageCarIdList();
    const auto found = std::find(garage.begin(), garage.end(), active);
    // The place counts within the active garage only: with {a, b} and {c, d} and d active, the
    // result is 1, not 3.
    return found == garage.end() ? -1 : static_cast<int>(found - garage.begin());
}

const std::string* Garage_SO::GetCarIdInActiveGarage(int index) const {
    const CarIdList* garage = GetGarageCarsByActiveCar();
    // The sign is tested before the cast to an unsigned type below.
    // GetPreviousCarIdInGarageByActiveCar relies on this: from place 0 it asks for -1 and gets
    // nullptr.
    if (index < 0 || garage == nullptr || index >= static_cast<int>(garage->size())) {
        return nullptr;
    }
    return &(*garage)[static_cast<std::size_t>(index)];
}

const std::string* Garage_SO::GetNextCarIdInGarageByActiveCar() const {
    const int active = GetActiveCarIndex();
    // There is no wrapping and no step into the next garage: in a garage of three cars, place 2
    // asks for place 3 and gets nullptr.
    return active < 0 ? nullptr : GetCarIdInActiveGarage(active + 1);
}

const std::string* Garage_SO::GetPreviousCarIdInGarageByActiveCar() const {
    const int active = GetActiveCarIndex();
    return active < 0 ? nullptr : GetCarIdInActiveGarage(active - 1);
}

const Garage_SO::CarIdList* Garage_SO::GetCarIdsInGarage(int garageIndex) const {
    if (garageIndex < 0 || garageIndex >= GarageCount()) {
        return nullptr;
    }
    return &garageIndexAndCarIDListList[static_cast<std::size_t>(garageIndex)];
}

bool Garage_SO::IsNextGarageExist() const {
    return ActiveGarageIndex() + 1 < GarageCount();
}

bool Garage_SO::IsPreviousGarageExist() const {
    // Garage 0 gives -1 and no active garage gives -2, so both answer false.
    return ActiveGarageIndex() - 1 >= 0;
}

void Garage_SO::AddCar(const CarDatabase_SO& car) {
    // Fills the first gap: with garages of 6, 4 and 6 cars the new one lands in garage 1 at place
    // 4. The id is not searched for first, so add a car only once.
    for (CarIdList& garage : garageIndexAndCarIDListList) {
        if (static_cast<int>(garage.size()) < CarLimit) {
            garage.push_back(car.IdText());
            return;
        }
    }
    garageIndexAndCarIDListList.push_back(CarIdList{car.IdText()});
}

void Garage_SO::SetActiveGarageIndex(int garageIndex) {
    const CarIdList* garage = GetCarIdsInGarage(garageIndex);
    AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
    if (garage == nullptr || garage->empty() || garageIndex == ActiveGarageIndex() || cars == nullptr) {
        return;
    }
    // Changing the car is what changes the garage, since ActiveGarageIndex follows the active car.
    cars->SetActiveCar(garage->front());
    isGarageChanged = true;
}

// Writes place only on success, so read it only after a non-null result.
Garage_SO::CarIdList* Garage_SO::FindPlace(int garageIndex, const std::string& carId, std::size_t& place) {
    if (garageIndex < 0 || garageIndex >= GarageCount()) {
        return nullptr;
    }
    CarIdList& garage = garageIndexAndCarIDListList[static_cast<std::size_t>(garageIndex)];
    const auto found = std::find(garage.begin(), garage.end(), carId);
    if (found == garage.end()) {
        return nullptr;
    }
    place = static_cast<std::size_t>(found - garage.begin());
    return &garage;
}

void Garage_SO::SwapCar(const std::string& firstCarId, const std::string& secondCarId,
                        int firstCarGarageIndex, int secondCarGarageIndex, CarDatabase_SO* firstCar) {
    std::size_t firstPlace = 0;
    std::size_t secondPlace = 0;
    // Both places are found before either is written, so a failed lookup leaves the lists
    // untouched. The cars may share a garage: swapping a and c in {a, b, c} gives {c, b, a}.
    CarIdList* firstGarage = FindPlace(firstCarGarageIndex, firstCarId, firstPlace);
    CarIdList* secondGarage = FindPlace(secondCarGarageIndex, secondCarId, secondPlace);
    if (firstGarage == nullptr || secondGarage == nullptr) {
        engine::Debug::LogError("SwapCar: \"" + firstCarId + "\" or \"" + secondCarId +
                                "\" is not in the garage given; nothing was swapped");
        return;
    }
    (*firstGarage)[firstPlace] = secondCarId;
    (*secondGarage)[secondPlace] = firstCarId;
    // firstCar is passed on as given and has to be the car of firstCarId. Without the database the
    // swap still stands.
    if (AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance()) {
        cars->SetActiveCar(firstCar);
    }
    isGarageChanged = true;
}

void Garage_SO::SetToDefaultValues() {
    SaveableDatabaseRootOnly::SetToDefaultValues();
    // Drops all earlier garages but keeps one, which is also what remains if the database is
    // missing. Eight unlocked cars then end up as garages of 6 and 2.
    garageIndexAndCarIDListList.assign(1, CarIdList{});
    const AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
    if (cars == nullptr) {
        engine::Debug::LogError("the garage starts empty: the all-cars database could not be loaded");
        return;
    }
    for (const CarDatabase_SO* car : cars->GetUnlockedCars()) {
        AddCar(*car);
    }
}

void Garage_SO::Describe(engine::reflect::Describer<Garage_SO>& d) {
    d.Base<SaveSystem::SaveableDatabaseRootOnly<SaveSystem::SaveableScriptableObject>>();
    // The member starts out with one empty garage, so saved garages must replace the list, not be
    // added after it. isGarageChanged is not described and so is not saved.
    d.Field("garageIndexAndCarIDListList", "gl", &Garage_SO::garageIndexAndCarIDListList).ReplaceOnRead();
}

} // namespace Zentavo::CarSystem
