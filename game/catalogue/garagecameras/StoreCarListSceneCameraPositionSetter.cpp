/*
 * Listens for the show-room camera event and writes the default view into the orbit axes of the
 * camera on this object. AwakeInit must find that camera before an event can have an effect.
 */
#include "game/catalogue/garagecameras/StoreCarListSceneCameraPositionSetter.h"

#include "game/catalogue/events/CarSystemEventManager.h"

namespace Zentavo::CarSystem {

void StoreCarListSceneCameraPositionSetter::AwakeInit() {
    cameraRigPOV = GetComponent<engine::VirtualCamera>();
}

void StoreCarListSceneCameraPositionSetter::OnEnableInit() {
    EventManager::OnCarShowRoomCamSet.Subscribe(this,
                                                &StoreCarListSceneCameraPositionSetter::OnCarShowRoomCamSet);
}

void StoreCarListSceneCameraPositionSetter::OnDisableInit() {
    EventManager::OnCarShowRoomCamSet.Unsubscribe(
        this, &StoreCarListSceneCameraPositionSetter::OnCarShowRoomCamSet);
}

// Without a camera or an orbit the event is ignored.
void StoreCarListSceneCameraPositionSetter::OnCarShowRoomCamSet() {
    engine::VirtualCamera* camera = cameraRigPOV.get();
    engine::CameraOrbit* orbit = camera != nullptr ? camera->Orbit() : nullptr;
    if (orbit == nullptr) {
        return;
    }
    // Reset comes before the assignments, so the configured defaults are the values that remain,
    // whatever Reset does to Value.
    orbit->horizontalAxis.Reset();
    orbit->verticalAxis.Reset();
    orbit->horizontalAxis.Value = camDefaultXValue;
    orbit->verticalAxis.Value = camDefaultYValue;
}

} // namespace Zentavo::CarSystem
