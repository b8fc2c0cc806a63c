/*
 * Starts and stops the view switcher together with the rig, and passes the late update on to it.
 * The switcher and countdown are weak references, so a rig without them skips those steps.
 */
#include "game/race/cameras/CameraRigRaceCamera_Base.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/race/cameras/InRaceCameraRigCameraSwitcher.h"

namespace Zentavo::InGameSystem {

void CameraRigRaceCamera_Base::OnEnableInit() {
    MonoInit_Base::OnEnableInit();
    // The object is active before the switcher starts. OnDisableInit does not deactivate it again.
    gameObject()->SetActive(true);
    if (InRaceCameraRigCameraSwitcher* switcher = inRaceCameraRigCameraSwitcher.get()) {
        switcher->OnEnableInit();
    }
}

void CameraRigRaceCamera_Base::OnDisableInit() {
    if (InRaceCameraRigCameraSwitcher* switcher = inRaceCameraRigCameraSwitcher.get()) {
        switcher->OnDisableInit();
    }
    if (engine::GameObject* countdown = countdown3DObjects.get()) {
        countdown->SetActive(false);
    }
}

void CameraRigRaceCamera_Base::OnLateUpdateInit() {
    if (InRaceCameraRigCameraSwitcher* switcher = inRaceCameraRigCameraSwitcher.get()) {
        switcher->LateUpdateInit();
    }
}

// An override has to call this too, or these three references are not remapped for the copy.
void CameraRigRaceCamera_Base::RemapReferences(const engine::CloneMap& map) {
    map.Remap(playerCar);
    map.Remap(inRaceCameraRigCameraSwitcher);
    map.Remap(countdown3DObjects);
}

} // namespace Zentavo::InGameSystem
