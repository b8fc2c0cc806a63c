/*
 * Gives the cinematic cameras in carCams their follow and look-at targets from two sources. When
 * the cars are placed, the callback given to AwakeInit names the active car's spot; when the rig
 * changes to an orbit camera, that camera's own targets are copied. Both paths end in Aim, so the
 * latest event wins.
 */
#include "game/catalogue/garagecameras/GarageCinematicCamSetter.h"

#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garagecameras/GarageLiveCamera.h"
#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::CarSystem {

using CommonEvents = Zentavo::Common::EventManager;

void GarageCinematicCamSetter::AwakeInit(SpotOfActiveCar spotOfActiveCar) {
    instantiatePosHolder = std::move(spotOfActiveCar);
}

void GarageCinematicCamSetter::OnEnableInit() {
    // InstantiateCarsInGarage can announce straight from its StartInit when there is no car list,
    // so this has to be subscribed by then.
    EventManager::OnAllCarsInGarageAreInstantiated.Subscribe(
        this, &GarageCinematicCamSetter::OnAllCarsInGarageAreInstantiated);
    CommonEvents::OnCameraRigCameraChanged.Subscribe(this, &GarageCinematicCamSetter::OnCameraChanged);
}

void GarageCinematicCamSetter::OnDisableInit() {
    EventManager::OnAllCarsInGarageAreInstantiated.Unsubscribe(
        this, &GarageCinematicCamSetter::OnAllCarsInGarageAreInstantiated);
    CommonEvents::OnCameraRigCameraChanged.Unsubscribe(this, &GarageCinematicCamSetter::OnCameraChanged);
}

void GarageCinematicCamSetter::OnAllCarsInGarageAreInstantiated() {
    engine::Transform* spot = instantiatePosHolder ? instantiatePosHolder() : nullptr;
    // Without a spot the cameras keep the targets they had.
    if (spot != nullptr) {
        Aim(spot, spot);
    }
}

void GarageCinematicCamSetter::OnCameraChanged(engine::VirtualCamera* camera) {
    if (GarageLiveCamera::IsOrbitCamera(camera)) {
        Aim(camera->Follow(), camera->LookAt());
    }
}

void GarageCinematicCamSetter::Aim(engine::Transform* follow, engine::Transform* lookAt) {
    for (const auto& handle : carCams) {
        if (engine::VirtualCamera* camera = handle.get()) {
            camera->SetFollow(follow);
            camera->SetLookAt(lookAt);
        }
    }
}

} // namespace Zentavo::CarSystem
