#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::CarSystem {

class AnimationStateController;
class GarageCarSnapshots;
class FreeLookInput;
class FreeLookZoom;
class GarageCameraRigStateMachineController;
class GarageIdleRotationController;
class InstantiateCarsInGarage;
class InstantiatePosHolder;

// The garage scene's driver: it calls the hooks of the garage's components in their fixed order,
// so the rig knows its spots before the cars arrive and the cameras hear the cars are placed.
class GarageSceneDriver : public engine::MonoBehaviour {
public:
    GarageSceneDriver() = default;
    GarageSceneDriver(const GarageSceneDriver& other) = default;

    engine::WeakRef<InstantiatePosHolder> instantiatePosHolder;
    engine::WeakRef<InstantiateCarsInGarage> instantiateCarsInGarage;
    engine::WeakRef<AnimationStateController> animationStateController;
    engine::WeakRef<GarageCameraRigStateMachineController> rigController;
    engine::WeakRef<FreeLookInput> freeLookInput;
    engine::WeakRef<FreeLookZoom> freeLookZoom;
    engine::WeakRef<GarageIdleRotationController> idleRotation;
    engine::WeakRef<GarageCarSnapshots> carSnapshots;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

} // namespace Zentavo::CarSystem
