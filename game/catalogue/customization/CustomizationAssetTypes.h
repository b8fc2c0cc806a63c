#pragma once

namespace Zentavo::CarSystem {

// Registers the customization asset types with the content loader under their class names, and
// lets customization cards find and unlock their items. Part of the catalogue's registration.
void RegisterCustomizationAssetTypes();

} // namespace Zentavo::CarSystem
