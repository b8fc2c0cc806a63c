/*
 * Publishes the car-unlock scene's registry as the one instance of its class and, for a cloned
 * registry, remaps the references to the loader and the unlock sequence after the base class has
 * handled its own.
 */
#include "game/shell/scenes/drivers/ReferenceManager_CarUnlockScene.h"

#include "engine/core/CloneMap.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"
#include "game/shell/scenes/CarUnlockAnimationManager.h"

namespace Zentavo::Managers::CarUnlockScene {

void ReferenceManager_CarUnlockScene::AwakeInit() {
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

void ReferenceManager_CarUnlockScene::RemapReferences(const engine::CloneMap& map) {
    Common::ReferenceManager_Base::RemapReferences(map);
    map.Remap(listAdditiveSceneLoader);
    map.Remap(carUnlockAnimationManager);
}

} // namespace Zentavo::Managers::CarUnlockScene
