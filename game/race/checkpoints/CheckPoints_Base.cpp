/*
 * Builds the chain from this object's children with the derived class's type; a repeated Init
 * replaces it.
 */
#include "game/race/checkpoints/CheckPoints_Base.h"

#include "engine/core/Transform.h"

namespace Zentavo::InGameSystem {

void CheckPoints_Base::Init() {
    checkPointColliders = InGameSystem::CheckPointColliders(*transform(), CheckPointType());
}

} // namespace Zentavo::InGameSystem
