#pragma once

#include "game/foundation/events/GuardedEvent.h"

// The store car-list scene's hub: the all-cars store screen asks the scene to show a car and to let
// it go. Raise only through the raise operations; listeners subscribe while enabled.

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::Managers::StoreCarListScene {

// The static hub of the store car-list scene; see the banner above.
struct EventManager {
    EventManager() = delete;

    template <class... Args> using Event = Common::GuardedEvent<EventManager, Args...>;

    static inline Event<CarSystem::CarDatabase_SO*> OnCarSpawnRequest;
    static inline Event<> OnReleaseSpawnedCar;

    static void CarSpawnRequest(CarSystem::CarDatabase_SO* carToSpawn);
    static void ReleaseSpawnedCar();
    static void ClearAllListeners();
};

} // namespace Zentavo::Managers::StoreCarListScene
