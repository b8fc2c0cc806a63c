#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI::Tutorial {

// The six tutorial popups as popup templates, under the names the step action opens them by: a
// full-screen dimming (60 % black, the house look) as the popup's own image, and on it the parts of
// each kind. Registering again changes nothing.
struct TutorialPopupTemplates {
    TutorialPopupTemplates() = delete;

    static void Register();

    static void BuildJustButtonFocus(engine::GameObject& root);
    static void BuildButtonFocusWithMessage(engine::GameObject& root);
    static void BuildButtonFocusWithTutor(engine::GameObject& root);
    static void BuildJustNextWithTutor(engine::GameObject& root);
    static void BuildYesNoWithTutor(engine::GameObject& root);
    static void BuildEmptyTutorial(engine::GameObject& root);
};

} // namespace Zentavo::UI::Tutorial
