#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::Managers::StoreCarListScene {

class ReferenceManager_StoreCarListScene;

// The store car-list scene's driver: the car spawner, the free-look camera input and the camera placer in
// their orders.
class StoreCarListSceneGeneralManager final : public engine::MonoBehaviour {
public:
    engine::WeakRef<ReferenceManager_StoreCarListScene> referenceManagerStoreCarListScene;

    StoreCarListSceneGeneralManager() = default;
    StoreCarListSceneGeneralManager(const StoreCarListSceneGeneralManager& other) = default;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::Managers::StoreCarListScene
