/*
 * Turns on the toggle of the saved quality level, then listens to the toggles and reports a new
 * choice as a settings change. A switch inside the group brings two callbacks: the toggle going
 * off plays the click, and the one going on leads through ChangeQualityLevel to the
 * SettingsChanged event.
 */
#include "game/shell/settings/Settings_PerformanceButtonContainer.h"

#include "engine/ui/Toggle.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

namespace Zentavo::UI {

void Settings_PerformanceButtonContainer::FirstInit() {
    ElementBase::FirstInit();
    const Common::SettingsVariablesHolder_SO* settings =
        Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    // Without a settings holder level 0 is used; a saved level outside the list leaves the toggles
    // as they are.
    const int saved = settings != nullptr ? static_cast<int>(settings->GetQualitySettings()) : 0;
    if (saved >= 0 && saved < static_cast<int>(toggles.size())) {
        if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(saved)].get()) {
            toggle->SetIsOn(true);
        }
    }
    // Subscribing comes after SetIsOn, so showing the saved level neither clicks nor raises a
    // settings change.
    for (const auto& toggle : toggles) {
        if (engine::Toggle* live = toggle.get()) {
            live->onValueChanged.Subscribe(this, &Settings_PerformanceButtonContainer::OnToggleChanged);
        }
    }
}

void Settings_PerformanceButtonContainer::OnToggleChanged(bool isOn) {
    if (!isOn) {
        if (Common::AudioPlayerUI_SO* sounds = Common::AudioPlayerUI_SO::Instance()) {
            sounds->PlayButtonClick02();
        }
        return;
    }
    // The callback carries no sender, so the toggle that is on is searched for; its position is
    // the level.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const engine::Toggle* toggle = toggles[i].get();
        if (toggle != nullptr && toggle->isOn()) {
            ChangeQualityLevel(static_cast<int>(i));
            return;
        }
    }
}

void Settings_PerformanceButtonContainer::ChangeQualityLevel(int index) {
    Common::EventManager::SettingsChanged(index);
}

} // namespace Zentavo::UI
