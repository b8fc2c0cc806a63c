#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

namespace Zentavo::Common {
class ListAdditiveSceneLoader;
}

namespace Zentavo::Managers::CarUnlockScene {
class CarUnlockAnimationManager;
}

namespace Zentavo::Managers::CarUnlockScene {

// The car-unlock scene's registry: its additive-scene loader and the unlock sequence.
class ReferenceManager_CarUnlockScene final : public Common::ReferenceManager_Base {
public:
    static constexpr const char* AlreadyOnHierarchyError = "RSReferenceManager is already on hierarchy!";

    engine::WeakRef<Common::ListAdditiveSceneLoader> listAdditiveSceneLoader;
    engine::WeakRef<CarUnlockScene::CarUnlockAnimationManager> carUnlockAnimationManager;

    Common::ListAdditiveSceneLoader* ListAdditiveSceneLoader() const { return listAdditiveSceneLoader.get(); }
    CarUnlockScene::CarUnlockAnimationManager* CarUnlockAnimationManager() const {
        return carUnlockAnimationManager.get();
    }

    ReferenceManager_CarUnlockScene() = default;
    ReferenceManager_CarUnlockScene(const ReferenceManager_CarUnlockScene& other) = default;

    // Publishes this registry unless a live one of the class already is (logged, the first stays).
    void AwakeInit();
    static ReferenceManager_CarUnlockScene* Instance() { return instance.get(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    static inline engine::WeakRef<ReferenceManager_CarUnlockScene> instance;
};

} // namespace Zentavo::Managers::CarUnlockScene
