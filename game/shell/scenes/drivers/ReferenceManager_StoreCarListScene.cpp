/*
 * Publishes the store car-list scene's registry as the one instance of its class and, for a clone,
 * remaps the car spawner, the camera input, the zoom and the camera placer once the base class has
 * remapped its own references.
 */
#include "game/shell/scenes/drivers/ReferenceManager_StoreCarListScene.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/StoreCarListSceneCameraPositionSetter.h"
#include "game/shell/scenes/CarSpawner.h"

namespace Zentavo::Managers::StoreCarListScene {

void ReferenceManager_StoreCarListScene::AwakeInit() {
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

void ReferenceManager_StoreCarListScene::RemapReferences(const engine::CloneMap& map) {
    Common::ReferenceManager_Base::RemapReferences(map);
    map.Remap(carSpawner);
    map.Remap(freeLookInput);
    map.Remap(freeLookZoom);
    map.Remap(storeCarListSceneCameraPositionSetter);
}

} // namespace Zentavo::Managers::StoreCarListScene
