#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/assets/AddressableInstantiateHelper.h"
#include "game/foundation/lifecycle/MonoInit_Base.h"

#include <memory>

namespace engine {
class Transform;
}

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::Managers::StoreCarListScene {

// Shows one car model in the store's car-list scene: each request releases the car shown before
// and loads the new one under spawnParent, the template told which car it is before it is copied;
// the car stands still on that spot while it is shown.
class CarSpawner final : public Common::MonoInit_Base {
public:
    engine::WeakRef<engine::Transform> spawnParent;

    CarSpawner() = default;
    // A copy shows no car.
    CarSpawner(const CarSpawner& other) : Common::MonoInit_Base(other), spawnParent(other.spawnParent) {}

    void OnEnableInit() override;
    void OnDisableInit() override;
    void ReleaseCar();

    bool HoldsCar() const { return addressableInstantiateHelper != nullptr; }

private:
    void OnCarSpawnRequest(CarSystem::CarDatabase_SO* carToSpawn);
    void OnReleaseSpawnedCar();

    std::unique_ptr<Helper::AddressableInstantiateHelper> addressableInstantiateHelper;
};

} // namespace Zentavo::Managers::StoreCarListScene
