#pragma once

#include "engine/input/Touchscreen.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

// The garage cameras: the state-driven rig tied to the parking spots, touch input and pinch zoom
// for its orbit and free-look cameras, the slow idle turn, and the idle cinematics.
//
// Rules of use:
//   - The scene drivers call the Init hooks in their fixed order; only CustomizationCamValueSetter
//     takes engine calls of its own.
//   - The components learn which orbit (or free-look) camera is live from the common hub's
//     camera-live and camera-changed events; a camera counts as an orbit camera only with the tag
//     "OrbitalCamera".
//   - Touches and whether a finger is over the UI come from GarageTouches: the engine's touch
//     screen and no UI hit unless the scene installs its own answers.

namespace Zentavo::CarSystem {

// One finger as the garage cameras see it this frame.
struct GarageTouch {
    int fingerId = 0;
    engine::TouchPhase phase = engine::TouchPhase::None;
    engine::Vector2 position;
    engine::Vector2 deltaPosition;
};

// Where the garage cameras read touches from, and whether a finger is over a UI element (by default:
// the UI's hit test finds something under the finger).
class GarageTouches {
public:
    using Source = std::function<std::vector<GarageTouch>()>;
    using OverUI = std::function<bool(int fingerId)>;

    // Empty functions bring back the defaults.
    static void SetSource(Source source);
    static void SetPointerOverUI(OverUI overUI);
    static void Reset();

    static std::vector<GarageTouch> Current();
    static bool IsPointerOverUI(int fingerId);
};

} // namespace Zentavo::CarSystem
