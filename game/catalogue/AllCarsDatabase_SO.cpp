/*
 * Serves the car catalogue and keeps the player's active car and last-used choices on top of the
 * saved item list. Loading initialises the cars, lets the base read the saved data, then fetches
 * thumbnails, in that order. The active car is stored as an id; the pointer beside it is a cache
 * that ActiveCarDatabase renews on demand. Choosing a car goes through SetActiveCar, which updates
 * the id, raises the event, records the choice and asks for a save.
 */
#include "game/catalogue/AllCarsDatabase_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/CatalogueContentCheck.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/rendering/SnapshotHelper.h"

#include <algorithm>
#include <string>

namespace Zentavo::CarSystem {

AllCarsDatabase_SO* AllCarsDatabase_SO::Instance() {
    RegisterCatalogueAssetTypes();
    return engine::Resources::Load<AllCarsDatabase_SO>(ResourceName);
}

void AllCarsDatabase_SO::InitCars() {
    for (CarDatabase_SO* car : items) {
        if (car != nullptr) {
            car->Init();
        }
    }
}

bool AllCarsDatabase_SO::Load() {
    // The cars are initialised before saved values are read into them; the thumbnails come last
    // because only unlocked cars get one, and the unlock status comes from the load. They are
    // refreshed even when the base reports false.
    InitCars();
    const bool loaded = SaveableDatabaseRootOnly::Load();
    LoadSavedCarThumbs();
    return loaded;
}

bool AllCarsDatabase_SO::Load(std::string_view json) {
    InitCars();
    const bool loaded = SaveableDatabaseRootOnly::Load(json);
    LoadSavedCarThumbs();
    return loaded;
}

CarDatabase_SO* AllCarsDatabase_SO::ActiveCarDatabase() const {
    // The cached pointer counts only while its id still equals activeCarID, so code that writes
    // the id, a load included, need not touch the cache. An id that names no car leaves it null
    // and is searched for again on each call.
    if (activeCarDatabase == nullptr || activeCarDatabase->IdText() != activeCarID) {
        activeCarDatabase = activeCarID.empty() ? nullptr : GetCarSOByID(activeCarID);
    }
    return activeCarDatabase;
}

CarDatabase_SO* AllCarsDatabase_SO::GetCarSOByID(std::string_view id) const {
    return FindItemById(id);
}

Query<CarDatabase_SO> AllCarsDatabase_SO::AllCars() const {
    // The query holds this database's address, so it must not outlive the database.
    return Query<CarDatabase_SO>([this]() -> const std::vector<CarDatabase_SO*>& { return items; });
}

Query<CarDatabase_SO> AllCarsDatabase_SO::GetUnlockedCars() const {
    return AllCars().Where([](const CarDatabase_SO& car) { return car.IsUnlocked(); });
}

Common::CarClass AllCarsDatabase_SO::GetBestUnlockedCarClass() const {
    // std::max compares the enumerators' values, so this relies on E being the lowest class.
    Common::CarClass best = Common::CarClass::E;
    for (const CarDatabase_SO* car : GetUnlockedCars()) {
        best = std::max(best, car->CarClass());
    }
    return best;
}

void AllCarsDatabase_SO::SetActiveCar(CarDatabase_SO* car) {
    if (car == nullptr) {
        engine::Debug::LogError("SetActiveCar: no car given; the active car stays \"" + activeCarID + "\"");
        return;
    }
    activeCarID = car->IdText();
    // The id is set first, since ActiveCarDatabase looks the car up by it; the event goes out
    // before the last-used list is updated and the save is asked for.
    EventManager::ActiveCarChanged(ActiveCarDatabase());
    UpdateLastUsedCarList(*car);
    SaveAtEndOfTheFrame();
}

void AllCarsDatabase_SO::SetActiveCar(std::string_view carId) {
    if (GetCarSOByID(carId) == nullptr) {
        engine::Debug::LogError("SetActiveCar: no car has the id \"" + std::string(carId) + "\"");
        return;
    }
    activeCarID = std::string(carId);
    // The lookup above has already found a car for this id, which the dereference below relies on.
    CarDatabase_SO* active = ActiveCarDatabase();
    EventManager::ActiveCarChanged(active);
    UpdateLastUsedCarList(*active);
    SaveAtEndOfTheFrame();
}

void AllCarsDatabase_SO::UpdateLastUsedCarList(const CarDatabase_SO& car) {
    const Common::CarClass carClass = car.CarClass();
    // One entry per pair of class and race type: choosing two E-class DRIFT cars in turn leaves a
    // single entry with the second car's id.
    const auto found = std::find_if(lastUsedCarList.begin(), lastUsedCarList.end(), [&](const auto& entry) {
        return entry.CarClass == carClass && entry.RaceType == car.RaceType();
    });
    if (found != lastUsedCarList.end()) {
        found->CarId = car.IdText();
    } else {
        lastUsedCarList.emplace_back(carClass, car.RaceType(), car.IdText());
    }
}

CarDatabase_SO* AllCarsDatabase_SO::GetLastSelectedCar(Common::RaceType raceType,
                                                       Common::CarClass carClass) const {
    const auto found = std::find_if(lastUsedCarList.begin(), lastUsedCarList.end(), [&](const auto& entry) {
        return entry.CarClass == carClass && entry.RaceType == raceType;
    });
    return found == lastUsedCarList.end() ? nullptr : FindItemById(found->CarId);
}

void AllCarsDatabase_SO::LoadSavedCarThumbs() {
    for (CarDatabase_SO* car : GetUnlockedCars()) {
        const std::string path = car->GetImageSavePath();
        // An empty path clears the thumbnail instead of leaving an earlier one.
        car->SetCarThumbnail(path.empty() ? nullptr : Helper::SnapshotHelper::LoadSpriteFromFile(path));
    }
}

void AllCarsDatabase_SO::SetToDefaultValues() {
    // Goes before the starter's unlock, so nothing the base resets can undo it.
    SaveableDatabaseRootOnly::SetToDefaultValues();
    lastUsedCarList.clear();
    activeCarID.clear();
    activeCarDatabase = nullptr;
    if (starterCarId.empty()) {
        return;
    }
    CarDatabase_SO* starter = GetCarSOByID(starterCarId);
    if (starter == nullptr) {
        engine::Debug::LogError("\"" + name + "\": the starter car \"" + starterCarId +
                                "\" is not in the catalogue");
        return;
    }
    // Set directly rather than through SetActiveCar, so these steps raise no event and ask for no
    // save.
    starter->SetCardUnlockStatus(Common::CardUnlockStatus::UNLOCKED);
    activeCarID = starterCarId;
    UpdateLastUsedCarList(*starter);
}

void AllCarsDatabase_SO::SetRandomSavedItemIdForBodyColor() {
    SetRandomSavedItemIdForBodyColor(engine::Random::Shared());
}

void AllCarsDatabase_SO::SetRandomSavedItemIdForBodyColor(engine::RandomGenerator& generator) {
    for (CarDatabase_SO* car : items) {
        if (car == nullptr) {
            continue;
        }
        CustomizationGroup* group =
            CarCustomizationDatabase_SO::GroupOf(*car, Common::CustomizationType::BodyColor);
        if (group == nullptr) {
            continue;
        }
        const int count = static_cast<int>(group->ItemList().size());
        group->SetSavedItemId(std::to_string(generator.Range(0, count - 1)));
    }
}

void AllCarsDatabase_SO::OnEnable() {
    CatalogueContentCheck::Report(CatalogueContentCheck::Check(*this));
}

void AllCarsDatabase_SO::Describe(engine::reflect::Describer<AllCarsDatabase_SO>& d) {
    d.Base<SaveSystem::SaveableDatabaseRootOnly<CarDatabase_SO>>();
    d.Field("activeCarID", "aci", &AllCarsDatabase_SO::activeCarID);
    // Read as saved: the reset's own entries must not stand before the saved ones.
    d.Field("lastUsedCarList", "lucl", &AllCarsDatabase_SO::lastUsedCarList).ReplaceOnRead();
    d.Field("starterCarId", "", &AllCarsDatabase_SO::starterCarId);
}

} // namespace Zentavo::CarSystem
