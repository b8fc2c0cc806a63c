/*
 * Carries the effects switch beyond its variable: the base class handles the change and the click,
 * then the sound manager on the global registry's object is muted or unmuted and the analytics
 * gets on or off. A manager that cannot be found is skipped.
 */
#include "game/shell/settings/SFXSettingsToggleBoolVariable.h"

#include "engine/core/GameObject.h"
#include "game/services/AnalyticsEnums.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/sound/GeneralSoundAndMusicManager.h"

namespace Zentavo::UI {

void SFXSettingsToggleBoolVariable::OnValueChanged(bool value) {
    SettingsToggleBoolVariable::OnValueChanged(value);
    if (const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance()) {
        if (auto* sound = global->gameObject()->GetComponent<Managers::GeneralSoundAndMusicManager>()) {
            // The switch means effects on, so the mute flag is its inverse.
            sound->MuteSFX(!value);
        }
    }
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogSFX(value ? Analytics::AnalyticsSoundState::on : Analytics::AnalyticsSoundState::off);
    }
}

} // namespace Zentavo::UI
