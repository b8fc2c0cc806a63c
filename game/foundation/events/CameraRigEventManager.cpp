/*
 * Hands the rig's camera notifications to the raise operations of EventManager, so that
 * subscribers need to know the hub but not the rig.
 */
#include "game/foundation/events/CameraRigEventManager.h"

#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::Common {

void CameraRigEventManager::OnCameraRigCameraChanged(engine::VirtualCamera* toCamera,
                                                     engine::VirtualCamera* fromCamera) {
    (void)fromCamera;
    // The pointer goes on as it came, null included.
    EventManager::CameraRigCameraChanged(toCamera);
}

void CameraRigEventManager::OnCameraRigCameraLive(engine::VirtualCamera* toCamera,
                                                  engine::VirtualCamera* fromCamera) {
    (void)fromCamera;
    EventManager::CameraRigCameraLive(toCamera);
}

} // namespace Zentavo::Common
