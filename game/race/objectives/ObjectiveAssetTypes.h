#pragma once

namespace Zentavo::InGameSystem::Objective {

// Registers the five objective kinds as asset types, once; the race lists' races name them.
void RegisterObjectiveAssetTypes();

} // namespace Zentavo::InGameSystem::Objective
