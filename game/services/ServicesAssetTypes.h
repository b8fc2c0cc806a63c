#pragma once

namespace Zentavo::Analytics {

// Registers the outside services' data asset types (the analytics database) with the content loader
// under their class names, so content files may name them with "$type": the save manager declares its
// databases by their common base. Start-up calls it before the save manager loads; calling it again
// changes nothing.
void RegisterServicesAssetTypes();

} // namespace Zentavo::Analytics
