#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The consent popups (content/ui/ConsentPopup.json, WithdrawConsentPopup.json) and the first scene's
// consent view, wired to their buttons.
class ConsentScreens {
public:
    static void Register();
    static void BuildConsentView(engine::GameObject& view);
    static void BuildConsentPopup(engine::GameObject& root);
    static void BuildWithdrawConsentPopup(engine::GameObject& root);
};

} // namespace Zentavo::UI
