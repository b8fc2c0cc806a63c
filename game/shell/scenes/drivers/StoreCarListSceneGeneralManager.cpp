/*
 * Runs the store's show room from the engine's callbacks, through a weakly held registry. Awake
 * publishes that registry and prepares the camera placer, and Start prepares the camera input.
 * OnEnable and OnDisable reach the spawner, the placer, the input and the zoom, while Update
 * serves just the input and the zoom. With no registry each callback does nothing, and a missing
 * part is skipped alone.
 */
#include "game/shell/scenes/drivers/StoreCarListSceneGeneralManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/StoreCarListSceneCameraPositionSetter.h"
#include "game/shell/scenes/CarSpawner.h"
#include "game/shell/scenes/drivers/ReferenceManager_StoreCarListScene.h"

namespace Zentavo::Managers::StoreCarListScene {

void StoreCarListSceneGeneralManager::Awake() {
    ReferenceManager_StoreCarListScene* r = referenceManagerStoreCarListScene.get();
    if (r == nullptr) {
        return;
    }
    r->AwakeInit();
    if (auto* placer = r->StoreCarListSceneCameraPositionSetter()) {
        placer->AwakeInit();
    }
}

void StoreCarListSceneGeneralManager::Start() {
    if (ReferenceManager_StoreCarListScene* r = referenceManagerStoreCarListScene.get()) {
        if (auto* input = r->FreeLookInput()) {
            // Left until Start, so the camera placer has already had its AwakeInit. The main
            // menu's driver makes this call in both Awake and Start; here it is made in Start
            // only.
            input->AwakeInit();
        }
    }
}

void StoreCarListSceneGeneralManager::OnEnable() {
    ReferenceManager_StoreCarListScene* r = referenceManagerStoreCarListScene.get();
    if (r == nullptr) {
        return;
    }
    if (auto* spawner = r->CarSpawner()) {
        spawner->OnEnableInit();
    }
    if (auto* placer = r->StoreCarListSceneCameraPositionSetter()) {
        placer->OnEnableInit();
    }
    if (auto* input = r->FreeLookInput()) {
        input->OnEnableInit();
    }
    if (auto* zoom = r->FreeLookZoom()) {
        zoom->OnEnableInit();
    }
}

// Keeps the order of OnEnable rather than reversing it; the same four parts have to appear in
// both, so that each enable call has its disable call.
void StoreCarListSceneGeneralManager::OnDisable() {
    ReferenceManager_StoreCarListScene* r = referenceManagerStoreCarListScene.get();
    if (r == nullptr) {
        return;
    }
    if (auto* spawner = r->CarSpawner()) {
        spawner->OnDisableInit();
    }
    if (auto* placer = r->StoreCarListSceneCameraPositionSetter()) {
        placer->OnDisableInit();
    }
    if (auto* input = r->FreeLookInput()) {
        input->OnDisableInit();
    }
    if (auto* zoom = r->FreeLookZoom()) {
        zoom->OnDisableInit();
    }
}

void StoreCarListSceneGeneralManager::Update() {
    ReferenceManager_StoreCarListScene* r = referenceManagerStoreCarListScene.get();
    if (r == nullptr) {
        return;
    }
    if (auto* input = r->FreeLookInput()) {
        // The input gets the frame's time step, while the zoom below is updated without one.
        input->UpdateInit(engine::Time::deltaTime);
    }
    if (auto* zoom = r->FreeLookZoom()) {
        zoom->UpdateInit();
    }
}

void StoreCarListSceneGeneralManager::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    // A cloned driver starts with the original's registry reference; this redirects it, and has to
    // happen before the clone's Awake publishes what it points at.
    map.Remap(referenceManagerStoreCarListScene);
}

} // namespace Zentavo::Managers::StoreCarListScene
