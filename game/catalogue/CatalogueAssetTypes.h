#pragma once

namespace Zentavo::CarSystem {

// Registers the catalogue's asset types with the content loader, under their class names, so content
// files can name them with "$type" (a race list's kind, a race's kind). Safe to call any number of
// times; every Instance of the catalogue calls it first.
void RegisterCatalogueAssetTypes();

} // namespace Zentavo::CarSystem
