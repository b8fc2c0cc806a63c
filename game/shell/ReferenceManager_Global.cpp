#include "game/shell/ReferenceManager_Global.h"

namespace Zentavo::Managers {

void ReferenceManager_Global::AwakeInit() {
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

} // namespace Zentavo::Managers
