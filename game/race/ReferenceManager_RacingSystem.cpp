#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::InGameSystem {

void ReferenceManager_RacingSystem::Awake() {
    PublishInstance(instance, *this, "There is more than one ReferenceManager_RacingSystem in the scene");
}

} // namespace Zentavo::InGameSystem
