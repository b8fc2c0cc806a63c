#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The settings screen and the language popup, built from their layouts (content/ui/SettingsView.json
// and LanguagePopUp.json) and wired to their components.
class SettingsScreens {
public:
    static void Register();
    static void BuildSettingsView(engine::GameObject& view);
    static void BuildLanguagePopup(engine::GameObject& root);
};

} // namespace Zentavo::UI
