#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The season-pass views of the main menu, built from their layouts; registered once at start-up.
class SeasonPassScreens {
public:
    SeasonPassScreens() = delete;

    static void Register();

    static void BuildSeasonPassView(engine::GameObject& view);
    static void BuildRewardsView(engine::GameObject& view);
    static void BuildChallengesView(engine::GameObject& view);
};

} // namespace Zentavo::UI
