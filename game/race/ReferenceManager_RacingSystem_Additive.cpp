/*
 * Each track object pushes its own references to the registry once, when it wakes, so a registry
 * published later does not receive them.
 */
#include "game/race/ReferenceManager_RacingSystem_Additive.h"

#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::InGameSystem {

void ReferenceManager_RacingSystem_Additive::Awake() {
    if (ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        registry->FillFromAdditive(*this);
    }
}

void ReferenceManager_RacingSystem_Base_Additive::Awake() {
    if (ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        registry->FillFromBaseAdditive(*this);
    }
}

} // namespace Zentavo::InGameSystem
