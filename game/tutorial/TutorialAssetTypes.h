#pragma once

namespace Zentavo::UI::Tutorial {

// Registers the tutorial's data asset types (its saved database and the step graphs in it) with the
// content loader under their class names, so content files may name them with "$type": the save
// manager declares its databases by their common base. Start-up calls it before the save manager
// loads; calling it again changes nothing. The tutorial popups' templates are registered with them.
void RegisterTutorialAssetTypes();

} // namespace Zentavo::UI::Tutorial
