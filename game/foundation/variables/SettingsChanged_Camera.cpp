/*
 * Looks up the camera once, during Awake, and holds it by weak reference.
 */
#include "game/foundation/variables/SettingsChanged_Camera.h"

#include "engine/core/GameObject.h"

namespace Zentavo::Common {

void SettingsChanged_Camera::GetNecessaryComponent() {
    mainCam = engine::WeakRef<engine::Camera>(GetComponent<engine::Camera>());
}

} // namespace Zentavo::Common
