#pragma once

#include "game/foundation/assets/AddressableLoadWrapper.h"

#include "engine/core/Transform.h"

namespace Zentavo::Helper {

// Loads by address with a completion callback: an asset into memory (through the wrapper, so a
// download is announced), or an instance of a template at a transform's pose (straight through the
// loader, never announced).
struct AddressableHelper {
    AddressableHelper() = delete;

    template <class T>
    static engine::AsyncOperationHandle<T>
    LoadToMemory(const engine::AssetReferenceT<T>& reference,
                 const typename engine::AsyncOperationHandle<T>::Callback& MethodToExecuteAfterLoad) {
        engine::AsyncOperationHandle<T> handle =
            AddressableLoadWrapper::LoadAssetAsync<T>(reference.RuntimeKey());
        handle.AddCompleted(MethodToExecuteAfterLoad);
        return handle;
    }

    // At the transform's world position and rotation, with no parent.
    static engine::AsyncOperationHandle<engine::GameObject> InstantiateToPosition(
        const engine::AssetReference& reference, const engine::Transform& instantiatePositionTR,
        const engine::AsyncOperationHandle<engine::GameObject>::Callback& MethodToExecuteAfterInstantiation);
};

} // namespace Zentavo::Helper
