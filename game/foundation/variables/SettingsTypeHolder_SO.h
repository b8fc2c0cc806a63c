/*
 * Maps graphics quality levels to their settings assets, filled through the member table and
 * read-only to callers.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/variables/SettingsType_SO.h"

#include <map>

namespace Zentavo::Common {

// The tuning asset of every graphics quality level. Designer data.
class SettingsTypeHolder_SO final : public engine::DataAsset {
public:
    // The map is const, so look levels up with find or at; operator[] would not compile.
    const std::map<QualitySettings, SettingsType_SO*>& SettingsSOdict() const { return settingsSOdict; }

    static void Describe(engine::reflect::Describer<SettingsTypeHolder_SO>& d) {
        d.Field("settingsSOdict", "", &SettingsTypeHolder_SO::settingsSOdict);
    }

private:
    // A level may be absent or hold null.
    std::map<QualitySettings, SettingsType_SO*> settingsSOdict;
};

} // namespace Zentavo::Common
