/*
 * Lets the base class handle the change first and then plays the click sound if there is a sound
 * player; derived switches get both by calling this method.
 */
#include "game/shell/settings/SettingsToggleBoolVariable.h"

#include "game/foundation/audio/AudioPlayerUI_SO.h"

namespace Zentavo::UI {

void SettingsToggleBoolVariable::OnValueChanged(bool value) {
    ToggleChangingBoolVariable::OnValueChanged(value);
    if (Common::AudioPlayerUI_SO* sounds = Common::AudioPlayerUI_SO::Instance()) {
        sounds->PlayButtonClick02();
    }
}

} // namespace Zentavo::UI
