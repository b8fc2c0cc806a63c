#pragma once

namespace Zentavo::StoreSystem {

// Registers the economy's asset types with the content loader under their class names, so content
// files can name them with "$type" (the save manager declares the store variables by their common
// base), and makes sure the polymorphic families of prices, cards, pools, pack slots, virtual cards and
// rewards are known. Start-up calls it before the save manager loads; calling it again changes
// nothing.
void RegisterEconomyAssetTypes();

} // namespace Zentavo::StoreSystem
