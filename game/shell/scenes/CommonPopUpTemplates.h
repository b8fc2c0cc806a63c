#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::Managers {

// The templates of the game-wide popups that screens fill from their data: the yes/no confirmation
// (a header, a message, a yes and a no button).
class CommonPopUpTemplates {
public:
    // Registers the templates under their popup names.
    static void Register();
    static void BuildYesNoPopup(engine::GameObject& root);
};

} // namespace Zentavo::Managers
