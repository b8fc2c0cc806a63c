#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/save/ISetToDefaultValues.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/SettingsType_SO.h"

#include <map>
#include <string>

namespace Zentavo::Common {

// The player's settings: graphics quality, music, sound effects, speed unit, skid trails. Saved
// inside the global variables as {"qs":quality,"mv":{"v":..},"sxv":{"v":..},"km":{"v":..},"tr":{"v":..}},
// the quality left out at MEDIUM.
class SettingsVariablesHolder_SO final : public engine::DataAsset, public SaveSystem::ISetToDefaultValues {
public:
    Zentavo::Common::QualitySettings GetQualitySettings() const { return qualitySettings; }
    void SetQualitySettings(Zentavo::Common::QualitySettings quality) { qualitySettings = quality; }
    BoolVariable* MusicVolume() const { return musicVolume; }
    BoolVariable* SfxVolume() const { return sfxVolume; }
    BoolVariable* IsMetricKMH() const { return isKMH; }
    BoolVariable* IsTrailEnabled() const { return isTrailEnabled; }
    const std::map<Zentavo::Common::QualitySettings, SettingsType_SO*>& QualitySettingsSODict() const {
        return qualitySettingsSODict;
    }
    // The post-processing profile of each scene, by name.
    const std::map<SceneNames, std::string>& SceneVolumesDict() const { return sceneVolumesDict; }

    // The tuning asset of the current quality; throws std::out_of_range when the map lacks it.
    SettingsType_SO* ActiveSettingsType() const;

    // Quality MEDIUM; music, sound effects, km/h and trails on.
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<SettingsVariablesHolder_SO>& d);

private:
    Zentavo::Common::QualitySettings qualitySettings = Zentavo::Common::QualitySettings::MEDIUM;
    BoolVariable* musicVolume = nullptr;
    BoolVariable* sfxVolume = nullptr;
    BoolVariable* isKMH = nullptr;
    BoolVariable* isTrailEnabled = nullptr;
    std::map<Zentavo::Common::QualitySettings, SettingsType_SO*> qualitySettingsSODict;
    std::map<SceneNames, std::string> sceneVolumesDict;
};

} // namespace Zentavo::Common
