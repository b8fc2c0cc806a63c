/*
 * Publishes the store scene's registry; with no references of its own, its remapping only passes
 * the call to the base class.
 */
#include "game/shell/scenes/drivers/ReferenceManager_Store.h"

#include "engine/core/CloneMap.h"

namespace Zentavo::Managers {

void ReferenceManager_Store::AwakeInit() {
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

void ReferenceManager_Store::RemapReferences(const engine::CloneMap& map) {
    Common::ReferenceManager_Base::RemapReferences(map);
}

} // namespace Zentavo::Managers
