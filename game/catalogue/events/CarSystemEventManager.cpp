/*
 * Passes car-system signals from the code that causes them to whoever has subscribed. Each raise
 * operation hands its arguments unchanged to the one event it belongs to, without checking them,
 * so null pointers and odd counts reach the listeners. No operation raises a second event; a
 * caller that needs two signals makes two calls, in the order listeners should see them.
 */
#include "game/catalogue/events/CarSystemEventManager.h"

namespace Zentavo::CarSystem {

void EventManager::PlayerCarSpawned(Zentavo::Interface::IKarvoProxy* proxy) {
    OnPlayerCarSpawned.Raise(proxy);
}
void EventManager::AICarSpawned(Zentavo::Interface::IKarvoProxy* proxy) {
    OnAICarSpawned.Raise(proxy);
}
void EventManager::AllCarsInRaceAreSpawned() {
    OnAllCarsInRaceAreSpawned.Raise();
}
// AnimationStateController looks up the active car's spot when this is raised, so the spots must
// already hold their car ids and transforms.
void EventManager::AllCarsInGarageAreInstantiated() {
    OnAllCarsInGarageAreInstantiated.Raise();
}
// AnimationStateController uses the enum name of the type as the camera state to enter, so a new
// type needs a state of the same name.
void EventManager::SetSelectedCustomizationFromMenuForCamera(CustomizationType type) {
    OnSetSelectedCustomizationFromMenuForCamera.Raise(type);
}
void EventManager::CustomizationBackButtonClicked() {
    OnCustomizationBackButtonClicked.Raise();
}
// AnimationStateController saves the live orbit's axes on this signal and puts them back after
// UpgradeBackButtonClicked, so the two belong together in that order.
void EventManager::SetCameraRigCamWhenUpgradeButtonClicked() {
    OnSetCameraRigCamWhenUpgradeButtonClicked.Raise();
}
void EventManager::UpgradeBackButtonClicked() {
    OnUpgradeBackButtonClicked.Raise();
}
// A null car is passed on, so listeners have to check for it, as AnimationStateController does.
void EventManager::ActiveCarChanged(CarDatabase_SO* newActiveCar) {
    OnActiveCarChanged.Raise(newActiveCar);
}
void EventManager::ActiveRaceCategoryListChanged(RaceCategoryListHolder_SO* list) {
    OnActiveRaceCategoryListChanged.Raise(list);
}
void EventManager::CinematicPlayed(bool value) {
    OnCinematicPlayed.Raise(value);
}
void EventManager::CarShowRoomCamSet() {
    OnCarShowRoomCamSet.Raise();
}
void EventManager::EnableAndDisableKARVOCarControllerFor1Frame() {
    OnEnableAndDisableKARVOCarControllerFor1Frame.Raise();
}
void EventManager::UpgradeCar(CarDatabase_SO* car, CarUpgradeType upgradeType) {
    OnUpgradeCar.Raise(car, upgradeType);
}
void EventManager::CarUpgraded(CarDatabase_SO* car, CarUpgradeType upgradeType) {
    OnCarUpgraded.Raise(car, upgradeType);
}
void EventManager::CarUpgradeTimerStarted(CarDatabase_SO* car, CarUpgradeType upgradeType) {
    OnCarUpgradeTimerStarted.Raise(car, upgradeType);
}
void EventManager::PerformancePartInstalled(CarDatabase_SO* car, CarUpgradeType upgradeType, int slotIndex,
                                            PerformancePart* performancePart) {
    OnPerformancePartInstalled.Raise(car, upgradeType, slotIndex, performancePart);
}
// The removed part is not passed, just its slot; a listener that needs the part must know it from
// elsewhere.
void EventManager::PerformancePartRemoved(CarDatabase_SO* car, CarUpgradeType upgradeType, int slotIndex) {
    OnPerformancePartRemoved.Raise(car, upgradeType, slotIndex);
}
void EventManager::CarDatabaseCardEarned(CarDatabase_SO* car, int count) {
    OnCarDatabaseCardEarned.Raise(car, count);
}
void EventManager::PerformancePartCardEarned(PerformancePart* part, int count) {
    OnPerformancePartCardEarned.Raise(part, count);
}
void EventManager::CustomizationItemCardEarned(CarDatabase_SO* car, CustomizationItem* item) {
    OnCustomizationItemCardEarned.Raise(car, item);
}
// Raises the request alone. The unlock itself is announced separately through UnlockCar.
void EventManager::UnlockCarRequest(CarDatabase_SO* car) {
    OnUnlockCar_Request.Raise(car);
}
void EventManager::UnlockCar(CarDatabase_SO* car) {
    OnUnlockCar.Raise(car);
}
void EventManager::CarStarEarned(CarDatabase_SO* car) {
    OnCarStarEarned.Raise(car);
}
void EventManager::CustomizationItemBuy(CarDatabase_SO* car, CustomizationItem* item) {
    OnCustomizationItemBuy.Raise(car, item);
}

// Each event is cleared by name, so an event added to the hub needs a line here too, or its
// listeners survive the clearing. Objects that are still enabled lose their subscriptions as well
// and hear nothing until they subscribe again.
void EventManager::ClearAllListeners() {
    OnPlayerCarSpawned.Clear();
    OnAICarSpawned.Clear();
    OnAllCarsInRaceAreSpawned.Clear();
    OnAllCarsInGarageAreInstantiated.Clear();
    OnSetSelectedCustomizationFromMenuForCamera.Clear();
    OnCustomizationBackButtonClicked.Clear();
    OnSetCameraRigCamWhenUpgradeButtonClicked.Clear();
    OnUpgradeBackButtonClicked.Clear();
    OnActiveCarChanged.Clear();
    OnActiveRaceCategoryListChanged.Clear();
    OnCinematicPlayed.Clear();
    OnCarShowRoomCamSet.Clear();
    OnEnableAndDisableKARVOCarControllerFor1Frame.Clear();
    OnUpgradeCar.Clear();
    OnCarUpgraded.Clear();
    OnCarUpgradeTimerStarted.Clear();
    OnPerformancePartInstalled.Clear();
    OnPerformancePartRemoved.Clear();
    OnCarDatabaseCardEarned.Clear();
    OnPerformancePartCardEarned.Clear();
    OnCustomizationItemCardEarned.Clear();
    OnUnlockCar_Request.Clear();
    OnUnlockCar.Clear();
    OnCarStarEarned.Clear();
    OnCustomizationItemBuy.Clear();
}

} // namespace Zentavo::CarSystem
