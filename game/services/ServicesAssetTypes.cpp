/*
 * Ties the name "AnalyticsVariables_SO" in content files to its class; changing the string breaks
 * those files.
 */
#include "game/services/ServicesAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/services/AnalyticsVariables_SO.h"

namespace Zentavo::Analytics {

void RegisterServicesAssetTypes() {
    engine::AssetTypes::Register<AnalyticsVariables_SO>("AnalyticsVariables_SO");
}

} // namespace Zentavo::Analytics
