/*
 * Moves the free-look camera on this object to preset axis values and a preset field of view when
 * the menu picks the matching customization. The subscription lasts from OnEnable to OnDisable,
 * and the camera is found in Start.
 */
#include "game/catalogue/garagecameras/CustomizationCamValueSetter.h"

#include "game/catalogue/events/CarSystemEventManager.h"

namespace Zentavo::CarSystem {

void CustomizationCamValueSetter::Start() {
    cameraRigFreeLook = GetComponent<engine::FreeLookCamera>();
}

void CustomizationCamValueSetter::OnEnable() {
    EventManager::OnSetSelectedCustomizationFromMenuForCamera.Subscribe(
        this, &CustomizationCamValueSetter::OnSetSelectedCustomizationFromMenuForCamera);
}

void CustomizationCamValueSetter::OnDisable() {
    EventManager::OnSetSelectedCustomizationFromMenuForCamera.Unsubscribe(
        this, &CustomizationCamValueSetter::OnSetSelectedCustomizationFromMenuForCamera);
}

void CustomizationCamValueSetter::OnSetSelectedCustomizationFromMenuForCamera(
    Common::CustomizationType type) {
    engine::FreeLookCamera* camera = cameraRigFreeLook.get();
    // Selections of another type, and those that arrive before Start has found the camera, change
    // nothing.
    if (type != customizationType || camera == nullptr) {
        return;
    }
    camera->xAxis.Value = xCamValue;
    camera->yAxis.Value = yCamValue;
    camera->lens.fieldOfView = camFieldOfView;
}

} // namespace Zentavo::CarSystem
