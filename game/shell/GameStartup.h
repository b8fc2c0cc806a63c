#pragma once

#include <string>

// The game's start-up hooks, run by the executable (and by tests that boot the whole game)
// before the first scene loads: every data-asset and saved type is registered, the start-up
// templates are registered, the persistent objects are made (the global manager sets up the
// clock, the saved data and the managers), and the scenes the game knows are registered.

namespace Zentavo::Managers {

// Start-up and shut-down of the game as a whole.
class GameStartup {
public:
    static constexpr const char* FirstSceneName = "FirstScene";

    // Type and template registration; safe to call more than once.
    static void RegisterAll();
    // RegisterAll, the persistent objects, then a single load of the scene the game starts in
    // (the first scene, unless a test starts elsewhere).
    static void Boot(const std::string& startScene = FirstSceneName);
    // Writes what is waiting to be saved; nothing else is kept on quit.
    static void Shutdown();
};

} // namespace Zentavo::Managers
