/*
 * Fills the popup with language buttons on each enable and destroys them on disable, so the list
 * and the mark on the current language are read afresh from the localization every time. The
 * buttons are held by weak references, and the toggle group passed to each one joins them into a
 * single choice.
 */
#include "game/shell/settings/LanguagePopUp.h"

#include "engine/localization/Localization.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shell/settings/LanguageToggleButton.h"
#include "game/shell/ui/ElementBaseInstantiationHelper.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

#include <string>

namespace Zentavo::UI {

void LanguagePopUp::OnEnableInit() {
    PopUpBase::OnEnableInit();
    CreateButtons();
    // The layout is refreshed after the buttons are made, so that the pass covers the new
    // children.
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void LanguagePopUp::CreateButtons() {
    const LanguageToggleButton* prefab = languageToggleButtonPrefab.get();
    if (prefab == nullptr) {
        return;
    }
    const std::vector<std::string> languages = engine::Localization::Languages();
    const std::string current = engine::Localization::CurrentLanguage();
    engine::ToggleGroup* group = toggleGroup.get();
    // Every language but the last one listed.
    for (std::size_t i = 0; i + 1 < languages.size(); ++i) {
        // With four languages, indices 0 to 2 get a button. Adding one to i, rather than taking
        // one from the unsigned size, keeps an empty list from wrapping round to a huge bound.
        const std::string& language = languages[i];
        LanguageToggleButton* button =
            ElementBaseInstantiationHelper::InstantiateElementBase<LanguageToggleButton>(
                *prefab,
                [&](LanguageToggleButton* made) {
                    made->gameObject()->SetActive(true);
                    made->OnEnableInit();
                    made->Init(language, group, language == current);
                },
                gridLayout.get(), false);
        if (button != nullptr) {
            _languageToggleButtons.emplace_back(button);
        }
    }
}

void LanguagePopUp::OnDisableInit() {
    PopUpBase::OnDisableInit();
    for (const auto& button : _languageToggleButtons) {
        // A button that was destroyed elsewhere in the meantime resolves to null and is skipped.
        if (LanguageToggleButton* live = button.get()) {
            ElementBaseInstantiationHelper::DestroyElementBase(live, false);
        }
    }
    _languageToggleButtons.clear();
}

} // namespace Zentavo::UI
