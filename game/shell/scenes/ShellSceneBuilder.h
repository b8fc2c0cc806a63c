#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Zentavo::Managers {

// Builds the menu scenes of the game in code: the first scene, the main menu, the 3D map, the
// store, the store's car-list scene and the car-unlock scene. Each gets a canvas with one view
// per view of its navigation graph (content/navigation/<scene>.json), a button in each view for
// every button its node leads on by, the scene's view manager, graph controller and navigation,
// and the scene's driver, registry and music (SceneDrivers). A view with a layout and a screen builder is
// that screen; the others show only their titles and ways out.
//
// Also builds the persistent UI object (popup manager, back stack, the popup layer) and registers
// the shell's popup templates.
class ShellSceneBuilder {
public:
    static constexpr const char* UIFrameworkTemplate = "UIFramework";
    static constexpr int PopupSortingOrder = 100;

    // Registers the scenes (those not registered yet) and the popup templates.
    static void Register();
    static void Build(const std::string& sceneName);
    // The scene's canvas, its views (from their layouts and screen builders, see ScreenBuilders),
    // the view manager, graph controller and navigation, from content/navigation/<scene>.json.
    // The race scene builds its screens this way too.
    static void BuildScreens(const std::string& sceneName);
    // The persistent template's builder.
    static void BuildUIFramework(engine::GameObject& root);
};

} // namespace Zentavo::Managers
