/*
 * Registers a builder for the settings view and one for the language popup; each attaches the
 * behaviour components to objects found by path in a layout. Child resolves a path and logs a
 * missing object, after which that part is left out and the building goes on. The view's elements
 * are gathered in the manager's uiElements list, while the popup receives its grid, toggle group,
 * layout helper and template button as weak references. The paths here and the object names in the
 * layouts must change together.
 */
#include "game/shell/settings/SettingsScreens.h"

#include "game/services/cloud/LoadButton_ButtonBase.h"
#include "game/services/cloud/SaveButton_ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/settings/LanguagePopUp.h"
#include "game/shell/settings/LanguageToggleButton.h"
#include "game/shell/settings/SettingsButtonController.h"
#include "game/shell/settings/MusicSettingsToggleBoolVariable.h"
#include "game/shell/settings/SFXSettingsToggleBoolVariable.h"
#include "game/shell/settings/ToggleChangingTrailBoolVariable.h"
#include "game/shell/settings/SettingsViewManager.h"
#include "game/shell/settings/Settings_KmhMpHToggleContainer.h"
#include "game/shell/settings/Settings_PerformanceButtonContainer.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

#include <string>

namespace Zentavo::UI {

namespace {

using engine::GameObject;

// The path is relative to root, with a slash between levels, as in "Panel/Quality".
GameObject* Child(const GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    if (found == nullptr) {
        engine::Debug::LogError("Settings screen: the layout has no \"" + path + "\"");
        return nullptr;
    }
    return found->gameObject();
}

// Null has two causes: no object at the path, which is logged, or an object without a T, which is
// not.
template <class T> T* ChildComponent(const GameObject& root, const std::string& path) {
    GameObject* object = Child(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

Common::SettingsVariablesHolder_SO* Settings() {
    return Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
}

// A switch on the element at path, bound to its setting.
template <class Switch>
Switch* AddSwitch(GameObject& view, const std::string& path, Common::BoolVariable* variable) {
    // Without the object there is no switch, and the null result tells the caller to add nothing
    // to the manager's list.
    GameObject* object = Child(view, path);
    if (object == nullptr) {
        return nullptr;
    }
    auto* element = object->AddComponent<Switch>();
    element->toggle = object->GetComponent<engine::Toggle>();
    // The knob is looked up below the switch itself, so the layout of each switch needs a child of
    // that name.
    element->handleRectTransform = ChildComponent<engine::RectTransform>(*object, "Knob");
    element->boolVariable = variable;
    return element;
}

void Bind(GameObject& view, const std::string& path, SettingsButtonController& controller,
          void (SettingsButtonController::*handler)()) {
    // The handler is tied to the controller by a weak reference, so the button's subscription does
    // not own the controller.
    if (auto* button = ChildComponent<engine::Button>(view, path)) {
        button->onClick.Subscribe(engine::WeakRef<SettingsButtonController>(&controller), handler);
    }
}

} // namespace

void SettingsScreens::Register() {
    // The names are the keys under which the builders are found, so this has to run before the
    // first request for either screen.
    Managers::ScreenBuilders::Register("SettingsView", BuildSettingsView);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::LanguagePopUp),
                                      BuildLanguagePopup);
}

void SettingsScreens::BuildSettingsView(GameObject& view) {
    auto* manager = view.AddComponent<SettingsViewManager>();
    manager->versionText = ChildComponent<engine::Text>(view, "Panel/Version");
    manager->userIdText = ChildComponent<engine::Text>(view, "Panel/UserId");

    if (GameObject* quality = Child(view, "Panel/Quality")) {
        auto* container = quality->AddComponent<Settings_PerformanceButtonContainer>();
        // A toggle's place in the list follows this order, so Low is 0 and Advanced is 3. A
        // missing toggle still takes its slot as a null reference, which keeps the later indices
        // from shifting.
        for (const char* level : {"Low", "Medium", "High", "Advanced"}) {
            container->toggles.emplace_back(ChildComponent<engine::Toggle>(*quality, level));
        }
        manager->uiElements.emplace_back(container);
    }
    // Each switch gets a pointer to the variable inside the settings, so it works on the shared
    // value and not on a copy. Without a settings holder the switches are still made, with a null
    // variable.
    const Common::SettingsVariablesHolder_SO* settings = Settings();
    if (auto* music = AddSwitch<MusicSettingsToggleBoolVariable>(
            view, "Panel/Music", settings != nullptr ? settings->MusicVolume() : nullptr)) {
        manager->uiElements.emplace_back(music);
    }
    if (auto* effects = AddSwitch<SFXSettingsToggleBoolVariable>(
            view, "Panel/Effects", settings != nullptr ? settings->SfxVolume() : nullptr)) {
        manager->uiElements.emplace_back(effects);
    }
    if (auto* trail = AddSwitch<ToggleChangingTrailBoolVariable>(
            view, "Panel/Trail", settings != nullptr ? settings->IsTrailEnabled() : nullptr)) {
        manager->uiElements.emplace_back(trail);
    }
    // This container subscribes and unsubscribes in its own OnEnable and OnDisable, and it is not
    // put in uiElements as the other parts are.
    if (GameObject* units = Child(view, "Panel/Units")) {
        auto* container = units->AddComponent<Settings_KmhMpHToggleContainer>();
        // Km/h must come first: the container listens to the front toggle and takes index 0 as
        // km/h and index 1 as mph.
        container->toggles.emplace_back(ChildComponent<engine::Toggle>(*units, "Kmh"));
        container->toggles.emplace_back(ChildComponent<engine::Toggle>(*units, "Mph"));
    }
    if (GameObject* buttons = Child(view, "Panel/Buttons")) {
        auto* controller = buttons->AddComponent<SettingsButtonController>();
        Bind(*buttons, "Language", *controller, &SettingsButtonController::OnLanguageClick);
        Bind(*buttons, "Support", *controller, &SettingsButtonController::OnSupportClick);
        Bind(*buttons, "Credits", *controller, &SettingsButtonController::OnCreditsClick);
        Bind(*buttons, "Terms", *controller, &SettingsButtonController::OnTermsOfServiceClick);
        Bind(*buttons, "Privacy", *controller, &SettingsButtonController::OnPrivacyPolicyClick);
        Bind(*buttons, "Withdraw", *controller, &SettingsButtonController::OnWithdrawConsentClick);
        manager->uiElements.emplace_back(controller);
        // The cloud copy of the progress is saved and loaded from here.
        if (GameObject* save = Child(*buttons, "CloudSave")) {
            manager->uiElements.emplace_back(
                save->AddComponent<ThirdParty::CloudBackend::SaveButton_ButtonBase>());
        }
        if (GameObject* load = Child(*buttons, "CloudLoad")) {
            manager->uiElements.emplace_back(
                load->AddComponent<ThirdParty::CloudBackend::LoadButton_ButtonBase>());
        }
    }
}

void SettingsScreens::BuildLanguagePopup(GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    // A layout that cannot be filled in leaves the root with its RectTransform but without a
    // LanguagePopUp component.
    if (!Managers::ScreenBuilders::FillFromLayout(root, "LanguagePopUp")) {
        return;
    }
    auto* popup = root.AddComponent<LanguagePopUp>();
    // The layout's own top object stands below the root, hence the prefix on every path used here.
    const std::string panel = "LanguagePopUp/Panel/";
    if (GameObject* grid = Child(root, panel + "Languages")) {
        popup->gridLayout = grid->transform();
        popup->toggleGroup = grid->GetComponent<engine::ToggleGroup>();
        auto* layout = grid->AddComponent<LayoutHelperManager>();
        layout->_rectTransform = grid->GetComponent<engine::RectTransform>();
        // The grid may carry more than one layout group, and the helper is given all of them.
        for (engine::LayoutGroup* group : grid->GetComponents<engine::LayoutGroup>()) {
            layout->layoutGroups.emplace_back(group);
        }
        popup->layoutHelperManager = layout;
    }
    // The template button sits inside the grid itself; LanguagePopUp copies it for each language
    // and switches the copies on. The toggle and the label are set here, before any copy is made,
    // because CreateButtons sets neither.
    if (GameObject* prefab = Child(root, panel + "Languages/LanguageButton")) {
        auto* button = prefab->AddComponent<LanguageToggleButton>();
        button->toggle = prefab->GetComponent<engine::Toggle>();
        button->text = ChildComponent<engine::Text>(*prefab, "Label");
        popup->languageToggleButtonPrefab = button;
    }
    if (auto* close = ChildComponent<engine::Button>(root, panel + "Close")) {
        // The closure holds the popup weakly, so a click after its destruction finds null and does
        // nothing. The UIPopup has to be on the root before this builder runs, as it is looked up
        // only once.
        const engine::WeakRef<engine::UIPopup> self(root.GetComponent<engine::UIPopup>());
        close->onClick.Subscribe(&root, [self] {
            if (engine::UIPopup* live = self.get()) {
                live->Hide(false);
            }
        });
    }
}

} // namespace Zentavo::UI
