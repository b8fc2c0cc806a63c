/*
 * Sets up the 3D map scene from the engine's callbacks: Awake publishes the registry and then
 * initialises the additive-scene loader, which OnEnable and OnDisable notify in turn. These calls
 * go through the driver's own weak reference, and a missing registry or loader means there is
 * nothing to do.
 */
#include "game/shell/scenes/drivers/Map3DGeneralManager.h"

#include "engine/core/CloneMap.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"
#include "game/shell/scenes/drivers/ReferenceManager_Map3D.h"

namespace Zentavo::Managers {

// Reads the published instance, not this driver's own reference, so it is null until a registry
// has been published and may be a different one if another was published first.
ReferenceManager_Map3D* Map3DGeneralManager::RefManager() {
    return ReferenceManager_Map3D::Instance();
}

void Map3DGeneralManager::Awake() {
    ReferenceManager_Map3D* r = referenceManagerMap3D.get();
    if (r == nullptr) {
        return;
    }
    r->AwakeInit();
    if (auto* loader = r->ListAdditiveSceneLoader()) {
        loader->InitAwake();
    }
}

void Map3DGeneralManager::OnEnable() {
    if (ReferenceManager_Map3D* r = referenceManagerMap3D.get()) {
        if (auto* loader = r->ListAdditiveSceneLoader()) {
            loader->OnEnableInit();
        }
    }
}

void Map3DGeneralManager::OnDisable() {
    if (ReferenceManager_Map3D* r = referenceManagerMap3D.get()) {
        if (auto* loader = r->ListAdditiveSceneLoader()) {
            loader->OnDisableInit();
        }
    }
}

void Map3DGeneralManager::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    map.Remap(referenceManagerMap3D);
}

} // namespace Zentavo::Managers
