/*
 * Runs the car-unlock scene from the engine's callbacks, reaching the additive-scene loader and
 * the unlock sequence through one weakly held registry. Awake publishes the registry and
 * initialises both parts before it touches the car, then unlocks the car if the visit calls for it
 * and makes it the active one. OnEnable and OnDisable pass the call on, loader first. A missing
 * registry ends the call early, while a missing part is skipped on its own.
 */
#include "game/shell/scenes/drivers/CarUnlockSceneGeneralManager.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/scenes/CarUnlockAnimationManager.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/scenes/drivers/ReferenceManager_CarUnlockScene.h"

namespace Zentavo::Managers::CarUnlockScene {

void CarUnlockSceneGeneralManager::Awake() {
    ReferenceManager_CarUnlockScene* r = referenceManagerCarUnlockScene.get();
    if (r == nullptr) {
        return;
    }
    r->AwakeInit();
    if (auto* loader = r->ListAdditiveSceneLoader()) {
        loader->InitAwake();
    }
    if (auto* sequence = r->CarUnlockAnimationManager()) {
        sequence->InitAwake();
    }
    // Read only after both parts are initialised, so a scene opened with no car still has its
    // loader and sequence set up.
    CarSystem::CarDatabase_SO* car = CarUnlockSceneData::CarDatabase();
    if (car == nullptr) {
        return;
    }
    // A star-up visit shows a car the player already has; every other visit unlocks it.
    if (const ReferenceManager_Global* global = ReferenceManager_Global::Instance();
        global != nullptr && CarUnlockSceneData::CarUnlockSceneType() != CarUnlockSceneDataType::StarUp) {
        if (CarSystem::CarCardManager* cards = global->carCardManager.get()) {
            cards->UnlockCard(car);
        }
    }
    // Does not depend on the block above: the car becomes active on a star-up visit too, and also
    // when there is no card manager to unlock it.
    if (CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance()) {
        cars->SetActiveCar(car);
    }
}

void CarUnlockSceneGeneralManager::OnEnable() {
    ReferenceManager_CarUnlockScene* r = referenceManagerCarUnlockScene.get();
    if (r == nullptr) {
        return;
    }
    if (auto* loader = r->ListAdditiveSceneLoader()) {
        loader->OnEnableInit();
    }
    if (auto* sequence = r->CarUnlockAnimationManager()) {
        sequence->OnEnableInit();
    }
}

void CarUnlockSceneGeneralManager::OnDisable() {
    ReferenceManager_CarUnlockScene* r = referenceManagerCarUnlockScene.get();
    if (r == nullptr) {
        return;
    }
    if (auto* loader = r->ListAdditiveSceneLoader()) {
        loader->OnDisableInit();
    }
    if (auto* sequence = r->CarUnlockAnimationManager()) {
        sequence->OnDisableInit();
    }
}

void CarUnlockSceneGeneralManager::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    // Copying the driver copies this reference, so without the remap a clone would go on using the
    // original's registry.
    map.Remap(referenceManagerCarUnlockScene);
}

} // namespace Zentavo::Managers::CarUnlockScene
