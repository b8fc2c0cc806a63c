/*
 * Writes the skid mark choice, inverted, into the kit settings, and changes nothing while either
 * settings object is missing.
 */
#include "game/vehicle/components/SettingsChanged_SkidMarks.h"

#include "game/vehicle/kit/KARVO_Settings.h"

namespace Zentavo::KARVOTranslator {

void SettingsChanged_SkidMarks::ApplyChanges() {
    KARVO_Settings* settings = KARVO_Settings::Instance();
    if (settings == nullptr || currentSettings_SO == nullptr) {
        return;
    }
    settings->dontUseSkidmarks = !currentSettings_SO->SkidmarksOn();
}

} // namespace Zentavo::KARVOTranslator
