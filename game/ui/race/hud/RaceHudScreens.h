#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The in-race screens: the race HUD (content/ui/RaceView.json), the game-over views and the reward
// popup, registered once at start-up.
class RaceHudScreens {
public:
    RaceHudScreens() = delete;

    // Registers the screen builders and popup templates of the race HUD, the game over and the
    // reward presentation.
    static void Register();
    // The HUD view's builder: its view manager and elements, wired to the race being run.
    static void BuildRaceView(engine::GameObject& view);
};

} // namespace Zentavo::UI
