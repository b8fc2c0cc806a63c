#include "game/shell/scenes/CarSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/shell/scenes/ShowRoomBuilder.h"
#include "game/shell/scenes/StoreCarListSceneEventManager.h"

namespace Zentavo::Managers::StoreCarListScene {

void CarSpawner::OnEnableInit() {
    MonoInit_Base::OnEnableInit();
    EventManager::OnCarSpawnRequest.Subscribe(this, &CarSpawner::OnCarSpawnRequest);
    EventManager::OnReleaseSpawnedCar.Subscribe(this, &CarSpawner::OnReleaseSpawnedCar);
}

void CarSpawner::OnDisableInit() {
    MonoInit_Base::OnDisableInit();
    EventManager::OnCarSpawnRequest.Unsubscribe(this, &CarSpawner::OnCarSpawnRequest);
    EventManager::OnReleaseSpawnedCar.Unsubscribe(this, &CarSpawner::OnReleaseSpawnedCar);
}

void CarSpawner::OnCarSpawnRequest(CarSystem::CarDatabase_SO* carToSpawn) {
    ReleaseCar();
    engine::Transform* parent = spawnParent.get();
    if (carToSpawn == nullptr || parent == nullptr) {
        return;
    }
    using Handle = engine::AsyncOperationHandle<engine::GameObject>;
    // The loaded template learns which car it is, so the copy made from it knows its data.
    auto beforeInstantiation = Handle::Callback::Keyed(this, [carToSpawn](Handle loaded) {
        if (engine::GameObject* carTemplate = loaded.Result()) {
            // A template made without a holder gets one, so the copy still knows its car.
            auto* holder = carTemplate->GetComponent<CarSystem::CarDatabaseHolder>();
            if (holder == nullptr) {
                holder = carTemplate->AddComponent<CarSystem::CarDatabaseHolder>();
            }
            holder->SetCarDatabaseSO(carToSpawn);
        }
    });
    // The car is made at the spot's pose; it stands on the spot, still, for as long as it is shown.
    auto afterInstantiation =
        Handle::Callback::Keyed(this, [spot = engine::WeakRef<engine::Transform>(parent)](Handle made) {
            if (engine::GameObject* car = made.Result()) {
                ShowRoomBuilder::StandOnSpot(*car, spot.get());
            }
        });
    addressableInstantiateHelper = std::make_unique<Helper::AddressableInstantiateHelper>(
        engine::AssetReferenceGameObject(carToSpawn->AddressableReferencePlayer()), *parent,
        std::move(afterInstantiation), std::move(beforeInstantiation));
}

void CarSpawner::OnReleaseSpawnedCar() {
    ReleaseCar();
}

void CarSpawner::ReleaseCar() {
    if (addressableInstantiateHelper != nullptr) {
        addressableInstantiateHelper->ReleaseInstance();
        addressableInstantiateHelper.reset();
    }
}

} // namespace Zentavo::Managers::StoreCarListScene
