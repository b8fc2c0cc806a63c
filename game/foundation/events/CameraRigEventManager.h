#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {
class VirtualCamera;
}

namespace Zentavo::Common {

// Sits on the camera rig's brain and passes its camera notifications on to the common hub. Only
// the camera that becomes active (or live) goes on; the one it replaces is dropped.
class CameraRigEventManager : public engine::MonoBehaviour {
public:
    void OnCameraRigCameraChanged(engine::VirtualCamera* toCamera, engine::VirtualCamera* fromCamera);
    void OnCameraRigCameraLive(engine::VirtualCamera* toCamera, engine::VirtualCamera* fromCamera);
};

} // namespace Zentavo::Common
