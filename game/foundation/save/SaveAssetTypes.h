#pragma once

namespace Zentavo::SaveSystem {

// Registers with the content loader every data asset type of the saved progress and of the
// foundation's holders, under its class name, so content files may name them with "$type" (the save
// manager's databases are declared by their common base). Start-up calls it, and so does
// SaveManager::Instance; calling it again changes nothing.
void RegisterSaveAssetTypes();

} // namespace Zentavo::SaveSystem
