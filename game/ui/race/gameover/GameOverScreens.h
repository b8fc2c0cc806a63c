#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The builders of the race's game-over views (content/ui/GameOverView.json and
// FinishLine3DView.json): their view managers and elements, wired to the race just run.
class GameOverScreens {
public:
    GameOverScreens() = delete;

    static void Register();
    static void BuildGameOverView(engine::GameObject& view);
    static void BuildFinishLine3DView(engine::GameObject& view);
};

} // namespace Zentavo::UI
