/*
 * Drives the menu and its garage from the engine's callbacks. The parts are fetched from a weakly
 * held registry in each callback, so one that is missing is skipped while the others still run.
 * Awake publishes the registry and prepares the parts; Start hands the garage spots to the camera
 * rig and the car placer, or announces the cars itself when it finds no placer. Update passes the
 * frame to the animation states, the input, the zoom and the idle rotation. The cinematic cameras
 * get a callback that looks up the active car's spot whenever it is called.
 */
#include "game/shell/scenes/drivers/MainMenuGeneralManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garage/AnimationStateController.h"
#include "game/catalogue/garage/InstantiateCarsInGarage.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/garage/InstantiatePosID.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/GarageCameraRigStateMachineController.h"
#include "game/catalogue/garagecameras/GarageCinematicCamSetter.h"
#include "game/catalogue/garagecameras/GarageCinematicController.h"
#include "game/catalogue/garagecameras/GarageIdleRotationController.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"
#include "game/shell/scenes/drivers/ReferenceManager_MainMenu.h"

#include <vector>

namespace Zentavo::Managers {

namespace {

// The spot that holds the active car, for the cinematic cameras.
CarSystem::GarageCinematicCamSetter::SpotOfActiveCar
SpotOfActiveCar(engine::WeakRef<CarSystem::InstantiatePosHolder> holder) {
    // The weak reference is captured by value, so the callback may outlive the holder: get() then
    // gives null and so does the lookup.
    return [holder]() -> engine::Transform* {
        const CarSystem::InstantiatePosHolder* spots = holder.get();
        const CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
        if (spots == nullptr || cars == nullptr) {
            return nullptr;
        }
        for (CarSystem::InstantiatePosID* spot : spots->Spots()) {
            // The first match wins. If the spots hold cars A, B and C and B is active, the second
            // spot's transform is returned; if the active car stands on none of them, the loop
            // runs out and the result is null.
            if (spot->InstantiatedCarID() == cars->ActiveCarID()) {
                return spot->transform();
            }
        }
        return nullptr;
    };
}

} // namespace

void MainMenuGeneralManager::Awake() {
    ReferenceManager_MainMenu* r = referenceManagerMainMenu.get();
    if (r == nullptr) {
        return;
    }
    // Comes before the parts are prepared, so that Instance() can already find a registry while
    // they set themselves up.
    r->AwakeInit();
    if (auto* rig = r->GarageCameraRigStateMachineController()) {
        rig->AwakeInit();
    }
    if (auto* loader = r->ListAdditiveSceneLoader()) {
        loader->InitAwake();
    }
    if (auto* input = r->FreeLookInput()) {
        input->AwakeInit();
    }
    CarSystem::InstantiatePosHolder* holder = r->InstantiatePosHolder();
    // The holder is passed by reference, so both have to exist; with no holder this setup is
    // skipped.
    if (auto* states = r->AnimationStateController(); states != nullptr && holder != nullptr) {
        states->AwakeInit(*holder);
    }
    if (auto* camSetter = r->GarageCinematicCamSetter()) {
        // Hands over the registry's weak reference rather than the raw pointer fetched above, so
        // the callback notices when the holder is gone.
        camSetter->AwakeInit(SpotOfActiveCar(r->instantiatePosHolder));
    }
}

void MainMenuGeneralManager::Start() {
    ReferenceManager_MainMenu* r = referenceManagerMainMenu.get();
    if (r == nullptr) {
        return;
    }
    const CarSystem::InstantiatePosHolder* holder = r->InstantiatePosHolder();
    if (auto* rig = r->GarageCameraRigStateMachineController(); rig != nullptr && holder != nullptr) {
        // The transforms keep the order of Spots(). A holder with no spots gives an empty list,
        // which is still passed to the rig.
        std::vector<engine::Transform*> spots;
        for (CarSystem::InstantiatePosID* spot : holder->Spots()) {
            spots.push_back(spot->transform());
        }
        rig->StartInit(spots);
    }
    if (auto* cars = r->InstantiateCarsInGarage(); cars != nullptr && holder != nullptr) {
        // Also reached when the registry has a placer but no holder. The search by type then
        // decides: the announcement goes out only when it finds no placer at all.
        cars->StartInit(*holder);
    } else if (engine::Object::FindObjectOfType<CarSystem::InstantiateCarsInGarage>() == nullptr) {
        // No garage in this menu (the garage's own driver places and announces the cars when there is one).
        CarSystem::EventManager::AllCarsInGarageAreInstantiated();
    }
    // Again, now that the cameras are set up.
    if (auto* input = r->FreeLookInput()) {
        // Awake has made this call once already, so FreeLookInput::AwakeInit has to bear being run
        // twice on the same object.
        input->AwakeInit();
    }
    if (auto* cinematic = r->GarageCinematicController()) {
        cinematic->StartInit();
    }
}

// Serves the seven parts that take part in enabling. The rig, the spot holder and the car placer
// get no call here; they are only set up or read in Awake and Start.
void MainMenuGeneralManager::OnEnable() {
    ReferenceManager_MainMenu* r = referenceManagerMainMenu.get();
    if (r == nullptr) {
        return;
    }
    if (auto* states = r->AnimationStateController()) {
        states->OnEnableInit();
    }
    if (auto* input = r->FreeLookInput()) {
        input->OnEnableInit();
    }
    if (auto* zoom = r->FreeLookZoom()) {
        zoom->OnEnableInit();
    }
    if (auto* cinematic = r->GarageCinematicController()) {
        cinematic->OnEnableInit();
    }
    if (auto* loader = r->ListAdditiveSceneLoader()) {
        loader->OnEnableInit();
    }
    if (auto* camSetter = r->GarageCinematicCamSetter()) {
        camSetter->OnEnableInit();
    }
    if (auto* idle = r->GarageIdleRotationController()) {
        idle->OnEnableInit();
    }
}

// Mirrors OnEnable part for part and in the same order, not in reverse. A part added to one of the
// two belongs in the other as well, so that its enable and disable calls stay paired.
void MainMenuGeneralManager::OnDisable() {
    ReferenceManager_MainMenu* r = referenceManagerMainMenu.get();
    if (r == nullptr) {
        return;
    }
    if (auto* states = r->AnimationStateController()) {
        states->OnDisableInit();
    }
    if (auto* input = r->FreeLookInput()) {
        input->OnDisableInit();
    }
    if (auto* zoom = r->FreeLookZoom()) {
        zoom->OnDisableInit();
    }
    if (auto* cinematic = r->GarageCinematicController()) {
        cinematic->OnDisableInit();
    }
    if (auto* loader = r->ListAdditiveSceneLoader()) {
        loader->OnDisableInit();
    }
    if (auto* camSetter = r->GarageCinematicCamSetter()) {
        camSetter->OnDisableInit();
    }
    if (auto* idle = r->GarageIdleRotationController()) {
        idle->OnDisableInit();
    }
}

void MainMenuGeneralManager::Update() {
    ReferenceManager_MainMenu* r = referenceManagerMainMenu.get();
    if (r == nullptr) {
        return;
    }
    // Read once, so the input and the idle rotation advance by the same step; the animation states
    // and the zoom are not given a time.
    const float deltaTime = engine::Time::deltaTime;
    if (auto* states = r->AnimationStateController()) {
        states->UpdateInit();
    }
    if (auto* input = r->FreeLookInput()) {
        input->UpdateInit(deltaTime);
    }
    if (auto* zoom = r->FreeLookZoom()) {
        zoom->UpdateInit();
    }
    if (auto* idle = r->GarageIdleRotationController()) {
        idle->UpdateInit(deltaTime);
    }
}

void MainMenuGeneralManager::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    // Has to be done before a clone's Awake, which publishes and prepares whatever registry this
    // reference points at.
    map.Remap(referenceManagerMainMenu);
}

} // namespace Zentavo::Managers
