/*
 * Passes the engine's Awake on to the scene's reference registry when that object is still alive,
 * and re-points the weak link to it after a clone.
 */
#include "game/shell/scenes/drivers/StoreGeneralManager.h"

#include "engine/core/CloneMap.h"
#include "game/shell/scenes/drivers/ReferenceManager_Store.h"

namespace Zentavo::Managers {

void StoreGeneralManager::Awake() {
    if (ReferenceManager_Store* r = referenceManagerStore.get()) {
        r->AwakeInit();
    }
}

void StoreGeneralManager::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    map.Remap(referenceManagerStore);
}

} // namespace Zentavo::Managers
