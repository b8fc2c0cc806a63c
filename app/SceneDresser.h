#pragma once

// Gives the game's tracks and cars their look in the window. The game builds its test tracks and
// kit cars for driving (colliders, wheel models, routes); the dresser adds what a player sees:
// grass under the ground slab, the road as a ribbon along its centre line with white edge lines
// and red-and-white kerbs where it bends, the checkpoints as faint screens across the road, a
// chequered gate at the start and the finish, and on every car a low-poly body and cabin from its
// body box, a spoiler, rims that show the wheels turning, a soft shadow blob, and a marker over
// the player's car; skid marks as dark strips where the wheels laid them, and exhaust flames
// (backfire and nitro) while their emitters play. The added objects hang under what they dress,
// so they go with it.
//
// Called once per frame by the window's loop before the step; each track and car is dressed
// once. Headless runs never call it, so their scenes stay exactly as the game built them.

namespace app {

// See the banner above.
class SceneDresser {
public:
    static void DressNewObjects();
    // Forgets what was dressed (an engine reset between runs).
    static void Reset();
};

} // namespace app
