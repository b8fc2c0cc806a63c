#pragma once

#include <string>
#include <string_view>

namespace Zentavo::InGameSystem {

class CameraRigManager;
class ReferenceManager_RacingSystem;

// Puts the race scene's cameras in place: the kit's player camera (its lens off until the kit's
// camera event switches it on), the main camera with its brain (updated by the race driver through
// the brain controller), one in-race rig per race type with its views and view switcher as
// content/cameras/RaceCameraRigs.json describes them (with the main camera's per-layer cull
// distances and the films' start sound), one opening-film controller per race type (each takes
// its film from the loaded track), and the camera manager that picks among them; the
// registry gets the manager and the brain controller. A bad rig file is logged and the rigs are
// left without views, so the race still runs.
class RaceCameraRigBuilder {
public:
    static constexpr std::string_view RigFileName = "cameras/RaceCameraRigs.json";

    static CameraRigManager* Build(ReferenceManager_RacingSystem& registry);
};

} // namespace Zentavo::InGameSystem
