#pragma once

namespace Zentavo::SaveSystem {

// Registers with the content loader the data asset types of the foundation (variables, holders,
// constants, the save manager) under their class names, so content files may name them with "$type":
// the save manager declares its databases by their common base. The catalogue, the economy, the
// tutorial and the services register their own types the same way; start-up registers every
// subsystem's types before SaveManager::Instance loads the save manager. Calling it again changes
// nothing.
void RegisterSaveAssetTypes();

} // namespace Zentavo::SaveSystem
