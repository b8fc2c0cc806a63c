#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::ThirdParty {

// The popup templates of the cloud save, registered under their popup names
// ("CloudSaveProgressPopUp" and "CloudSavePopUp"). Texts come from the translations.
class CloudSavePopupTemplates {
public:
    static void Register();
    static void BuildProgressPopup(engine::GameObject& root);
    static void BuildConflictPopup(engine::GameObject& root);
};

} // namespace Zentavo::ThirdParty
