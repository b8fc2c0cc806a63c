#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/MonoBehaviour.h"

namespace Zentavo::CarSystem {

// Puts the store car list's orbit camera back on its default view when the list asks for it.
class StoreCarListSceneCameraPositionSetter : public engine::MonoBehaviour {
public:
    StoreCarListSceneCameraPositionSetter() = default;
    StoreCarListSceneCameraPositionSetter(const StoreCarListSceneCameraPositionSetter& other) = default;

    engine::WeakRef<engine::VirtualCamera> cameraRigPOV;
    float camDefaultXValue = 0.0f;
    float camDefaultYValue = 0.0f;

    // Takes the virtual camera (with its orbit) on this object.
    void AwakeInit();
    void OnEnableInit();
    void OnDisableInit();

private:
    void OnCarShowRoomCamSet();
};

} // namespace Zentavo::CarSystem
