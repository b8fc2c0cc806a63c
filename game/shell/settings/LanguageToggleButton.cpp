/*
 * Binds a toggle to one language and switches the localization when the toggle changes. Init marks
 * the current language without raising the change event, so building the popup switches nothing.
 * OnValueChanged sets the language first and then tells the listeners, the analytics and the sound
 * player.
 */
#include "game/shell/settings/LanguageToggleButton.h"

#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/services/AnalyticsManager.h"

namespace Zentavo::UI {

void LanguageToggleButton::Init(const std::string& languageName, engine::ToggleGroup* toggleGroup,
                                bool isCurrentLanguage) {
    engine::Toggle* target = toggle.get();
    if (target != nullptr) {
        target->SetGroup(toggleGroup);
    }
    _languageName = languageName;
    if (engine::Text* label = text.get()) {
        label->SetText(Common::LocalizationHelper::GetTranslation(languageName));
    }
    if (target != nullptr) {
        target->SetIsOnWithoutNotify(isCurrentLanguage);
    }
}

void LanguageToggleButton::OnValueChanged(bool value) {
    // An event for the language already in use, or a further one after this button has been turned
    // on, changes nothing and makes no sound.
    if (_isPreviousToggleValueIsOn || engine::Localization::CurrentLanguage() == _languageName) {
        return;
    }
    _isPreviousToggleValueIsOn = value;
    // The localization keeps the choice in storage, so the next start speaks the same language.
    engine::Localization::SetCurrentLanguage(_languageName);
    // Raised after the localization has changed, so that a listener reading the current language
    // gets the new one.
    Common::EventManager::LanguageChanged();
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogLanguage(_languageName);
    }
    if (Common::AudioPlayerUI_SO* sounds = Common::AudioPlayerUI_SO::Instance()) {
        sounds->PlayButtonClick02();
    }
}

} // namespace Zentavo::UI
