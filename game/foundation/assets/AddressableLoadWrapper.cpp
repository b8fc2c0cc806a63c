/*
 * Starts instantiations and scene loads through the engine's Addressables and, before handing the
 * operation back, tells the OnRemoteOperation listener about it if it has bytes to download.
 */
#include "game/foundation/assets/AddressableLoadWrapper.h"

namespace Zentavo::Helper {

engine::AsyncOperationHandle<engine::GameObject>
AddressableLoadWrapper::InstantiateAsync(const engine::AssetReference& reference, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent) {
    engine::AsyncOperationHandle<engine::GameObject> handle =
        engine::Addressables::InstantiateAsync(reference.RuntimeKey(), position, rotation, parent);
    ApplyRemoteTest(handle);
    return handle;
}

engine::AsyncOperationHandle<engine::SceneInstance>
AddressableLoadWrapper::LoadSceneAsync(const std::string& key, engine::LoadSceneMode loadMode,
                                       bool activateOnLoad, int priority) {
    engine::AsyncOperationHandle<engine::SceneInstance> handle =
        engine::Addressables::LoadSceneAsync(key, loadMode, activateOnLoad, priority);
    ApplyRemoteTest(handle);
    return handle;
}

bool AddressableLoadWrapper::IsOperationRemote(const engine::AsyncOperationHandle<>& handle) {
    return handle.GetDownloadStatus().totalBytes > 0;
}

void AddressableLoadWrapper::ApplyRemoteTest(const engine::AsyncOperationHandle<>& handle) {
    // The size is read once, right after the start: a total of 0 bytes is not reported, a total of
    // 2048 is. The listener is tested because calling an empty std::function throws
    // std::bad_function_call.
    if (IsOperationRemote(handle) && OnRemoteOperation) {
        OnRemoteOperation(handle);
    }
}

} // namespace Zentavo::Helper
