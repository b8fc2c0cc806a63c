/*
 * Forwards the engine's lifecycle calls to the garage's components, which do the real work in
 * their own Init hooks. Each component is held weakly and tested before use, so a missing one is
 * skipped and the others still run. Update passes the frame time to the drag input and the idle
 * rotation, and runs the animation states before them.
 */
#include "game/catalogue/garage/GarageSceneDriver.h"

#include "engine/core/Time.h"
#include "game/catalogue/garage/AnimationStateController.h"
#include "game/catalogue/garage/InstantiateCarsInGarage.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/snapshots/GarageCarSnapshots.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/GarageCameraRigStateMachineController.h"
#include "game/catalogue/garagecameras/GarageIdleRotationController.h"

namespace Zentavo::CarSystem {

void GarageSceneDriver::Awake() {
    if (auto* rig = rigController.get()) {
        rig->AwakeInit();
    }
    if (auto* input = freeLookInput.get()) {
        input->AwakeInit();
    }
    // The states need the spots to prepare themselves, so without a holder this hook is left out.
    if (auto* states = animationStateController.get();
        states != nullptr && instantiatePosHolder.get() != nullptr) {
        states->AwakeInit(*instantiatePosHolder.get());
    }
}

void GarageSceneDriver::OnEnable() {
    if (auto* snapshots = carSnapshots.get()) {
        snapshots->OnEnableInit();
    }
    if (auto* states = animationStateController.get()) {
        states->OnEnableInit();
    }
    if (auto* input = freeLookInput.get()) {
        input->OnEnableInit();
    }
    if (auto* zoom = freeLookZoom.get()) {
        zoom->OnEnableInit();
    }
    if (auto* idle = idleRotation.get()) {
        idle->OnEnableInit();
    }
}

void GarageSceneDriver::Start() {
    const InstantiatePosHolder* holder = instantiatePosHolder.get();
    // With no holder there are no spots, so neither the rig nor the cars are started.
    if (holder == nullptr) {
        return;
    }
    if (auto* rig = rigController.get()) {
        std::vector<engine::Transform*> spots;
        for (InstantiatePosID* spot : holder->Spots()) {
            spots.push_back(spot->transform());
        }
        // The rig must have its spots before the cars are placed below.
        rig->StartInit(spots);
    }
    if (auto* cars = instantiateCarsInGarage.get()) {
        cars->StartInit(*holder);
    }
}

void GarageSceneDriver::Update() {
    if (auto* states = animationStateController.get()) {
        states->UpdateInit();
    }
    if (auto* input = freeLookInput.get()) {
        input->UpdateInit(engine::Time::deltaTime);
    }
    if (auto* zoom = freeLookZoom.get()) {
        zoom->UpdateInit();
    }
    if (auto* idle = idleRotation.get()) {
        idle->UpdateInit(engine::Time::deltaTime);
    }
}

void GarageSceneDriver::OnDisable() {
    // Snapshots stop first; the camera components then stop in the reverse of their OnEnable
    // order.
    if (auto* snapshots = carSnapshots.get()) {
        snapshots->OnDisableInit();
    }
    if (auto* idle = idleRotation.get()) {
        idle->OnDisableInit();
    }
    if (auto* zoom = freeLookZoom.get()) {
        zoom->OnDisableInit();
    }
    if (auto* input = freeLookInput.get()) {
        input->OnDisableInit();
    }
    if (auto* states = animationStateController.get()) {
        states->OnDisableInit();
    }
    // The cars are started in Start, not in OnEnable, and are shut down last.
    if (auto* cars = instantiateCarsInGarage.get()) {
        cars->OnDisableInit();
    }
}

} // namespace Zentavo::CarSystem
