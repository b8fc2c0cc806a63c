/*
 * Publishes the 3D map's registry and remaps its loader for a clone; the plain pointer to the
 * active-race data is left alone, so a clone shares that data with the original.
 */
#include "game/shell/scenes/drivers/ReferenceManager_Map3D.h"

#include "engine/core/CloneMap.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"

namespace Zentavo::Managers {

void ReferenceManager_Map3D::AwakeInit() {
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

void ReferenceManager_Map3D::RemapReferences(const engine::CloneMap& map) {
    Common::ReferenceManager_Base::RemapReferences(map);
    map.Remap(listAdditiveSceneLoader);
}

} // namespace Zentavo::Managers
