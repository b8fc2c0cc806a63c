#pragma once

#include "engine/platform/LaunchOptions.h"

// Game start-up and shut-down as the executable sees them.
//
// Boot runs the start-up hooks in order: the shared random seed, the device storage in the data
// folder, the game's scene builders and persistent objects, then the first scene. Shutdown flushes
// what is pending and closes the store. Both are called once per process; tests that boot the game
// call them around their own frame loop.

namespace app {

// What the executable does before the first frame and after the last.
class GameBoot {
public:
    // False when the game cannot start; the reason is already logged.
    static bool Boot(const engine::LaunchOptions& options);
    static void Shutdown();
};

} // namespace app
