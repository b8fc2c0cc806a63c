#pragma once

namespace Zentavo::InGameSystem {

// Registers the race's data asset types with the content loader (once; later calls do nothing).
void RegisterRaceAssetTypes();

} // namespace Zentavo::InGameSystem
