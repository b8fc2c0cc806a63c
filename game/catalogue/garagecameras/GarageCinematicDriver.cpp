/*
 * Forwards the engine's lifecycle calls to the camera setter and the cinematic controller, so that
 * the order between the two is fixed here. Either reference may be empty, and then its hooks are
 * skipped.
 */
#include "game/catalogue/garagecameras/GarageCinematicDriver.h"

#include "game/catalogue/garagecameras/GarageCinematicController.h"

namespace Zentavo::CarSystem {

// The setter receives spotOfActiveCar here, so it must be assigned before Awake runs.
void GarageCinematicDriver::Awake() {
    if (auto* setter = camSetter.get()) {
        setter->AwakeInit(spotOfActiveCar);
    }
}

void GarageCinematicDriver::OnEnable() {
    if (auto* setter = camSetter.get()) {
        setter->OnEnableInit();
    }
    if (auto* controller = cinematics.get()) {
        controller->OnEnableInit();
    }
}

void GarageCinematicDriver::Start() {
    if (auto* controller = cinematics.get()) {
        controller->StartInit();
    }
}

// Shuts down in the reverse order of OnEnable: the cinematics first, the camera setter last.
void GarageCinematicDriver::OnDisable() {
    if (auto* controller = cinematics.get()) {
        // A cinematic never outlives the garage: the UI comes back and the switches are restored.
        controller->StopCinematic();
        controller->OnDisableInit();
    }
    if (auto* setter = camSetter.get()) {
        setter->OnDisableInit();
    }
}

} // namespace Zentavo::CarSystem
