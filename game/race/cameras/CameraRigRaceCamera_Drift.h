#pragma once

#include "game/race/cameras/CameraRigRaceCamera_Base.h"

namespace Zentavo::InGameSystem {

// The drift race's rig: its views follow the car through their own targets, set with the rig.
class CameraRigRaceCamera_Drift : public CameraRigRaceCamera_Base {
public:
    CameraRigRaceCamera_Drift() = default;
    CameraRigRaceCamera_Drift(const CameraRigRaceCamera_Drift& other) = default;

    void AssignPlayerTransformToVirtualCameras() override {}
};

} // namespace Zentavo::InGameSystem
