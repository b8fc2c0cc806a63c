/*
 * Describes the player's settings for saving and content, finds the tuning asset for the chosen
 * quality and restores the defaults. The switches live in BoolVariable objects that are only
 * pointed to, while the quality is a plain value.
 */
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"

#include "game/foundation/common/EnumTable.h"

#include <stdexcept>

namespace Zentavo::Common {

void SettingsVariablesHolder_SO::Describe(engine::reflect::Describer<SettingsVariablesHolder_SO>& d) {
    using S = SettingsVariablesHolder_SO;
    // MEDIUM also appears in the member's initialiser and in SetToDefaultValues; the three must
    // agree.
    d.Field("qualitySettings", "qs", &S::qualitySettings).Default(Zentavo::Common::QualitySettings::MEDIUM);
    d.Field("musicVolume", "mv", &S::musicVolume);
    d.Field("sfxVolume", "sxv", &S::sfxVolume);
    d.Field("isKMH", "km", &S::isKMH);
    d.Field("isTrailEnabled", "tr", &S::isTrailEnabled);
    d.Field("qualitySettingsSODict", "", &S::qualitySettingsSODict);
    d.Field("sceneVolumesDict", "", &S::sceneVolumesDict);
}

SettingsType_SO* SettingsVariablesHolder_SO::ActiveSettingsType() const {
    const auto found = qualitySettingsSODict.find(qualitySettings);
    // A key mapped to null counts as missing, so a returned pointer is never null.
    if (found == qualitySettingsSODict.end() || found->second == nullptr) {
        throw std::out_of_range("\"" + name + "\" has no settings for quality " +
                                EnumToString(qualitySettings));
    }
    return found->second;
}

void SettingsVariablesHolder_SO::SetToDefaultValues() {
    qualitySettings = Zentavo::Common::QualitySettings::MEDIUM;
    // Unassigned variables are skipped, and both maps stay untouched.
    for (BoolVariable* variable : {musicVolume, sfxVolume, isTrailEnabled, isKMH}) {
        if (variable != nullptr) {
            variable->SetValue(true);
        }
    }
}

} // namespace Zentavo::Common
