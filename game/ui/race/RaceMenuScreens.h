#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The race-side menus: the map of race categories, the category view with its race button, the boss
// taunt popup and the race scene's pause view. Register is called once at start-up; the builders
// wire a view's layout (content/ui/<view>.json) to its managers by child path.
class RaceMenuScreens {
public:
    RaceMenuScreens() = delete;

    static void Register();

    static void BuildMapView(engine::GameObject& view);
    static void BuildMapCarView(engine::GameObject& view);
    static void BuildRaceCategoryView(engine::GameObject& view);
    static void BuildBossTauntPopup(engine::GameObject& root);
    static void BuildWhereToGetPopUp(engine::GameObject& root);
    static void BuildPauseView(engine::GameObject& view);
    static void BuildPreRaceView(engine::GameObject& view);
};

} // namespace Zentavo::UI
