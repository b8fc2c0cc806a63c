#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

#include <map>
#include <string>

namespace engine {

// A set of post-processing settings (bloom, vignette, colour grading...) by name, which a volume
// applies to the cameras it covers. Content files list the settings the game's quality levels use.
class VolumeProfile : public DataAsset {
public:
    std::map<std::string, float> settings;

    // 0 for a setting the profile does not list.
    float Get(const std::string& setting) const {
        const auto found = settings.find(setting);
        return found == settings.end() ? 0.0f : found->second;
    }

    static void Describe(reflect::Describer<VolumeProfile>& d) {
        d.Field("settings", "", &VolumeProfile::settings);
    }
};

} // namespace engine
