/*
 * Starts an instance of a referenced template at a transform's pose, hooks up the caller's
 * callback and returns the handle, which the caller needs for releasing it.
 */
#include "game/foundation/assets/AddressableHelper.h"

namespace Zentavo::Helper {

engine::AsyncOperationHandle<engine::GameObject> AddressableHelper::InstantiateToPosition(
    const engine::AssetReference& reference, const engine::Transform& instantiatePositionTR,
    const engine::AsyncOperationHandle<engine::GameObject>::Callback& MethodToExecuteAfterInstantiation) {
    // The pose is read now; moving the transform later does not move the instance.
    engine::AsyncOperationHandle<engine::GameObject> handle = engine::Addressables::InstantiateAsync(
        reference.RuntimeKey(), instantiatePositionTR.position(), instantiatePositionTR.rotation(), nullptr);
    handle.AddCompleted(MethodToExecuteAfterInstantiation);
    return handle;
}

} // namespace Zentavo::Helper
