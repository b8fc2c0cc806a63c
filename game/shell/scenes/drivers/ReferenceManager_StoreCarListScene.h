#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

namespace Zentavo::CarSystem {
class FreeLookInput;
class FreeLookZoom;
class StoreCarListSceneCameraPositionSetter;
} // namespace Zentavo::CarSystem

namespace Zentavo::Managers::StoreCarListScene {
class CarSpawner;
}

namespace Zentavo::Managers::StoreCarListScene {

// The store car-list scene's registry: the car spawner, the free-look camera input and the camera placer.
class ReferenceManager_StoreCarListScene final : public Common::ReferenceManager_Base {
public:
    static constexpr const char* AlreadyOnHierarchyError = "RSReferenceManager is already on hierarchy!";

    engine::WeakRef<StoreCarListScene::CarSpawner> carSpawner;

    StoreCarListScene::CarSpawner* CarSpawner() const { return carSpawner.get(); }
    engine::WeakRef<CarSystem::FreeLookInput> freeLookInput;
    engine::WeakRef<CarSystem::FreeLookZoom> freeLookZoom;
    engine::WeakRef<CarSystem::StoreCarListSceneCameraPositionSetter> storeCarListSceneCameraPositionSetter;

    CarSystem::FreeLookInput* FreeLookInput() const { return freeLookInput.get(); }
    CarSystem::FreeLookZoom* FreeLookZoom() const { return freeLookZoom.get(); }
    CarSystem::StoreCarListSceneCameraPositionSetter* StoreCarListSceneCameraPositionSetter() const {
        return storeCarListSceneCameraPositionSetter.get();
    }

    ReferenceManager_StoreCarListScene() = default;
    ReferenceManager_StoreCarListScene(const ReferenceManager_StoreCarListScene& other) = default;

    // Publishes this registry unless a live one of the class already is (logged, the first stays).
    void AwakeInit();
    static ReferenceManager_StoreCarListScene* Instance() { return instance.get(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    static inline engine::WeakRef<ReferenceManager_StoreCarListScene> instance;
};

} // namespace Zentavo::Managers::StoreCarListScene
