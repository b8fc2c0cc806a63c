#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/MonoInit_Base.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

class InRaceCameraRigCameraSwitcher;

// One race type's in-race camera rig: enabled it shows its object and runs its view switcher;
// disabled it stops the switcher and hides the 3D countdown. Kinds add their own camera work.
class CameraRigRaceCamera_Base : public Common::MonoInit_Base {
public:
    engine::WeakRef<engine::Transform> playerCar;
    engine::WeakRef<InRaceCameraRigCameraSwitcher> inRaceCameraRigCameraSwitcher;
    engine::WeakRef<engine::GameObject> countdown3DObjects;

    void OnEnableInit() override;
    void OnDisableInit() override;
    virtual void AssignPlayerTransformToVirtualCameras() = 0;
    virtual void Init() {}
    virtual void OnUpdateInit() {}
    virtual void OnLateUpdateInit();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    CameraRigRaceCamera_Base() = default;
    CameraRigRaceCamera_Base(const CameraRigRaceCamera_Base& other) = default;
};

} // namespace Zentavo::InGameSystem
