#pragma once

namespace engine {

// The camera rig's place in the frame loop: directors move on in Update, after the behaviours;
// brains set to LateUpdate show their cameras after every LateUpdate, before drawing. A reset of
// the engine puts the camera input provider back to the engine's axes. Install runs once per
// process; EngineModules calls it.
class CameraSystem {
public:
    static void Install();
    static bool IsInstalled();

    // What the hooks do, for tests and drivers that step the rig by hand.
    static void UpdateDirectors(float scaledDelta, float unscaledDelta);
    static void UpdateBrains();
};

} // namespace engine
