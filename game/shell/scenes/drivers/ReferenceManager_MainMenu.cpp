/*
 * Publishes the main menu's registry as the one instance of its class and remaps its references
 * when it is cloned.
 */
#include "game/shell/scenes/drivers/ReferenceManager_MainMenu.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/garage/AnimationStateController.h"
#include "game/catalogue/garage/InstantiateCarsInGarage.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/GarageCameraRigStateMachineController.h"
#include "game/catalogue/garagecameras/GarageCinematicCamSetter.h"
#include "game/catalogue/garagecameras/GarageCinematicController.h"
#include "game/catalogue/garagecameras/GarageIdleRotationController.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"

namespace Zentavo::Managers {

void ReferenceManager_MainMenu::AwakeInit() {
    // The instance is a weak reference, so publishing does not keep the registry alive.
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

void ReferenceManager_MainMenu::RemapReferences(const engine::CloneMap& map) {
    Common::ReferenceManager_Base::RemapReferences(map);
    // One line for each of the ten weak references the class declares. The copy constructor copies
    // them as they are, so a reference left out here would leave a clone pointing at the
    // original's part.
    map.Remap(instantiateCarsInGarage);
    map.Remap(instantiatePosHolder);
    map.Remap(animationStateController);
    map.Remap(garageCameraRigStateMachineController);
    map.Remap(freeLookInput);
    map.Remap(freeLookZoom);
    map.Remap(garageCinematicController);
    map.Remap(listAdditiveSceneLoader);
    map.Remap(garageCinematicCamSetter);
    map.Remap(garageIdleRotationController);
}

} // namespace Zentavo::Managers
