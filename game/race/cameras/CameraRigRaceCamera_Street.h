#pragma once

#include "game/race/cameras/CameraRigRaceCamera_Base.h"

namespace Zentavo::InGameSystem {

// The street race's rig: its views follow the car through their own targets, set with the rig.
class CameraRigRaceCamera_Street : public CameraRigRaceCamera_Base {
public:
    CameraRigRaceCamera_Street() = default;
    CameraRigRaceCamera_Street(const CameraRigRaceCamera_Street& other) = default;

    void AssignPlayerTransformToVirtualCameras() override {}
};

} // namespace Zentavo::InGameSystem
