/*
 * Fills the garage's parking spots through asynchronous loads and announces when the cars are in
 * place. StartInit takes the spots and starts one load per car id. A spot is reserved by writing
 * the car's id into it, and OnCarInstantiated later finds the spot again by that id, whatever
 * order the loads finish in. loadedCarCount ties the callbacks together, and OnDisableInit gives
 * the instances back through the helpers kept in instantiateCarHelperList.
 */
#include "game/catalogue/garage/InstantiateCarsInGarage.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/foundation/assets/AddressableInstantiateHelper.h"

namespace Zentavo::CarSystem {

namespace {

using Handle = engine::AsyncOperationHandle<engine::GameObject>;

CarDatabaseHolder& HolderOf(engine::GameObject& object) {
    auto* holder = object.GetComponent<CarDatabaseHolder>();
    return holder != nullptr ? *holder : *object.AddComponent<CarDatabaseHolder>();
}

// A garage car is on show: it stands still on its spot.
void ParkCar(engine::GameObject& car) {
    for (auto* body : car.GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->isKinematic = true;
        body->useGravity = false;
    }
}

} // namespace

// The constructors and the destructor are defined here because the header only forward-declares
// AddressableInstantiateHelper, and a unique_ptr needs the complete type to delete it.
InstantiateCarsInGarage::InstantiateCarsInGarage() = default;
// The helpers are held by unique_ptr and cannot be copied, so a copy takes over the spots and the
// garage but starts with no loads and a count of zero.
InstantiateCarsInGarage::InstantiateCarsInGarage(const InstantiateCarsInGarage& other)
    : engine::MonoBehaviour(other), instantiatePositions(other.instantiatePositions),
      garageSO(other.garageSO) {}
InstantiateCarsInGarage::~InstantiateCarsInGarage() = default;

void InstantiateCarsInGarage::StartInit(const InstantiatePosHolder& holder) {
    instantiatePositions = holder.instantiatePosIdList;
    InstantiateSavedCarsInGarage();
}

void InstantiateCarsInGarage::InstantiateSavedCarsInGarage() {
    loadedCarCount = 0;
    instantiateCarHelperList.clear();
    const Garage_SO::CarIdList* carIds = garageSO != nullptr ? garageSO->GetGarageCarsByActiveCar() : nullptr;
    // Without a list no load will finish to trigger the announcement, so it is made here.
    if (carIds == nullptr) {
        EventManager::AllCarsInGarageAreInstantiated();
        return;
    }
    // A copy: placing a car may not change the list, but nothing here relies on that.
    const Garage_SO::CarIdList ids = *carIds;
    for (const std::string& id : ids) {
        InstantiateCar(id);
    }
}

void InstantiateCarsInGarage::InstantiateCar(const std::string& carID) {
    AllCarsDatabase_SO* allCars = AllCarsDatabase_SO::Instance();
    CarDatabase_SO* car = allCars != nullptr ? allCars->GetCarSOByID(carID) : nullptr;
    InstantiatePosID* spot = GetNextEmptyInstantiatePosition();
    if (car == nullptr || spot == nullptr) {
        engine::Debug::LogError("Garage: no car \"" + carID +
                                "\" in the catalogue, or no spot to place it on");
        return;
    }
    // Reserved before the load starts: with spots 0 and 1 free, the first car marks spot 0, so the
    // next call finds it taken and picks spot 1 even if nothing has loaded yet.
    spot->SetInstantiatedCarID(car->IdText());
    // The load can outlast this component; the weak reference makes a late callback do nothing.
    engine::WeakRef<InstantiateCarsInGarage> self(this);
    instantiateCarHelperList.push_back(std::make_unique<Helper::AddressableInstantiateHelper>(
        engine::AssetReferenceGameObject(car->AddressableReferencePlayer()), *spot->transform(),
        [self, id = car->IdText()](Handle handle) {
            if (InstantiateCarsInGarage* alive = self.get()) {
                alive->OnCarInstantiated(handle.Result(), id);
            }
        },
        [car](Handle loaded) {
            if (engine::GameObject* carTemplate = loaded.Result()) {
                HolderOf(*carTemplate).SetCarDatabaseSO(car);
            }
        }));
}

// Returns the first living spot without a car id. With ids "a", "", "" that is the second spot;
// with "a", "b" none is free and the first living spot is returned. nullptr means that no spot
// exists any more.
InstantiatePosID* InstantiateCarsInGarage::GetNextEmptyInstantiatePosition() const {
    InstantiatePosID* first = nullptr;
    for (const auto& position : instantiatePositions) {
        InstantiatePosID* spot = position.get();
        if (spot == nullptr) {
            continue;
        }
        if (first == nullptr) {
            first = spot;
        }
        if (spot->InstantiatedCarID().empty()) {
            return spot;
        }
    }
    return first;
}

void InstantiateCarsInGarage::OnCarInstantiated(engine::GameObject* instance, const std::string& carID) {
    if (instance == nullptr) {
        engine::Debug::LogError("Garage: the car \"" + carID + "\" could not be loaded");
    } else {
        // Cars of one race type share a template, so the instance is told its own car.
        CarDatabaseHolder& holder = HolderOf(*instance);
        AllCarsDatabase_SO* allCars = AllCarsDatabase_SO::Instance();
        if (CarDatabase_SO* car = allCars != nullptr ? allCars->GetCarSOByID(carID) : nullptr) {
            holder.SetCarDatabaseSO(car);
            car->SetRuntimeTransform(instance->transform());
        }
        ParkCar(*instance);
        for (const auto& position : instantiatePositions) {
            if (InstantiatePosID* spot = position.get();
                spot != nullptr && spot->InstantiatedCarID() == carID) {
                // The car was made at the spot's pose; it stands on the spot from now on.
                instance->transform()->SetParent(spot->transform(), true);
                spot->SetCarTransform(instance->transform());
            }
        }
    }
    // A car that failed to load still counts, so the scene's readiness never waits on it.
    ++loadedCarCount;
    // Equality announces at one value of the count: with three ids the first two callbacks stay
    // silent and the third one reports.
    if (garageSO != nullptr && loadedCarCount == static_cast<int>(garageSO->ActiveGarageCarIdList().size())) {
        EventManager::AllCarsInGarageAreInstantiated();
    }
}

void InstantiateCarsInGarage::OnDisableInit() {
    // The helpers stay in the list after the release; the next InstantiateSavedCarsInGarage clears
    // them.
    for (const auto& helper : instantiateCarHelperList) {
        if (helper) {
            helper->ReleaseInstance();
        }
    }
}

} // namespace Zentavo::CarSystem
