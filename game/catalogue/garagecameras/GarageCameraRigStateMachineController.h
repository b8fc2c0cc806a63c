#pragma once

#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/MonoBehaviour.h"

#include <vector>

namespace Zentavo::CarSystem {

// Points the garage rig's orbit cameras at the parking spots: orbit camera i films spot i.
class GarageCameraRigStateMachineController : public engine::MonoBehaviour {
public:
    GarageCameraRigStateMachineController() = default;
    GarageCameraRigStateMachineController(const GarageCameraRigStateMachineController& other) = default;

    engine::WeakRef<engine::StateDrivenCamera> cameraRigStateDrivenCamera;

    // Takes the state-driven rig on this object.
    void AwakeInit();
    // `spots` are the spot transforms of the garage in their fixed order.
    void StartInit(const std::vector<engine::Transform*>& spots);
};

} // namespace Zentavo::CarSystem
