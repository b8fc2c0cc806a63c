/*
 * Forwards the store's requests to show a car and to let it go to whoever has subscribed;
 * ClearAllListeners empties both events, so listeners must subscribe again afterwards.
 */
#include "game/shell/scenes/StoreCarListSceneEventManager.h"

namespace Zentavo::Managers::StoreCarListScene {

void EventManager::CarSpawnRequest(CarSystem::CarDatabase_SO* carToSpawn) {
    OnCarSpawnRequest.Raise(carToSpawn);
}

void EventManager::ReleaseSpawnedCar() {
    OnReleaseSpawnedCar.Raise();
}

void EventManager::ClearAllListeners() {
    OnCarSpawnRequest.Clear();
    OnReleaseSpawnedCar.Clear();
}

} // namespace Zentavo::Managers::StoreCarListScene
