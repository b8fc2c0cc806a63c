/*
 * Moves a car along from LOCKED to LOCKED_BUT_UNLOCKABLE to UNLOCKED, then on through its stars.
 * Two events drive it, one for earned cards and one for unlock requests, and both are heard
 * between OnEnableInit and OnDisableInit. Each move checks the status before it, so a repeated
 * unlock request changes nothing.
 */
#include "game/catalogue/garage/CarCardManager.h"

#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/save/SaveManager.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

void CarCardManager::InitAwake() {
    unlockSystemConstants = &CarSystemConstantsHolder_SO::Instance()->UnlockSystemConstants();
}

void CarCardManager::OnEnableInit() {
    EventManager::OnCarDatabaseCardEarned.Subscribe(this,
                                                    &CarCardManager::EventManager_OnCarDatabaseCardEarned);
    EventManager::OnUnlockCar_Request.Subscribe(this, &CarCardManager::UnlockCard);
}

void CarCardManager::OnDisableInit() {
    EventManager::OnCarDatabaseCardEarned.Unsubscribe(this,
                                                      &CarCardManager::EventManager_OnCarDatabaseCardEarned);
    EventManager::OnUnlockCar_Request.Unsubscribe(this, &CarCardManager::UnlockCard);
}

// Resolves the garage on first use and keeps it, so one given through SetGarage beforehand wins
// over the shared instance.
Garage_SO& CarCardManager::Garage() {
    if (garage_SO == nullptr) {
        garage_SO = Garage_SO::Instance();
    }
    if (garage_SO == nullptr) {
        throw std::runtime_error("the car-card manager has no garage database");
    }
    return *garage_SO;
}

void CarCardManager::EventManager_OnCarDatabaseCardEarned(CarDatabase_SO* car, int count) {
    if (car == nullptr) {
        return;
    }
    car->SetCardCount(car->CardCount() + count);
    UpdateCarCardStatus(*car);
}

void CarCardManager::UpdateCarCardStatus(CarDatabase_SO& car) {
    // Cards can arrive before InitAwake has run, so the constants are fetched here on demand.
    if (unlockSystemConstants == nullptr) {
        InitAwake();
    }
    // Compares the running total, not the cards just added: with 10 required, 8 held and 3 earned,
    // 11 passes. Cars past LOCKED keep their status but are still saved below.
    if (car.CardUnlockStatus() == Common::CardUnlockStatus::LOCKED &&
        car.CardCount() >= unlockSystemConstants->GetTotalRequiredCardCountForNextStep(car.CarClass(), true,
                                                                                       car.StarsEarned())) {
        car.SetCardUnlockStatus(Common::CardUnlockStatus::LOCKED_BUT_UNLOCKABLE);
    }
    SaveSystem::SaveManager::Instance().SaveAllCarsDatabase();
}

void CarCardManager::StarUp(CarDatabase_SO& car) {
    if (car.GetStarUpStatus() != Common::StarUpStatus::STARUP_READY) {
        return;
    }
    car.SetStarsEarned(car.StarsEarned() + 1);
    SaveSystem::SaveManager::Instance().SaveAllCarsDatabase();
}

void CarCardManager::UnlockCard(CarDatabase_SO* car) {
    if (car == nullptr || car->CardUnlockStatus() != Common::CardUnlockStatus::LOCKED_BUT_UNLOCKABLE) {
        return;
    }
    // Stars start from 0 on unlocking, and StarUp counts up from there. The event goes out last,
    // so its listeners find the car already in the garage.
    car->SetStarsEarned(0);
    car->SetCardUnlockStatus(Common::CardUnlockStatus::UNLOCKED);
    Garage_SO& garage = Garage();
    garage.AddCar(*car);
    garage.SaveAtEndOfTheFrame();
    EventManager::UnlockCar(car);
}

} // namespace Zentavo::CarSystem
