#pragma once

#include "engine/assets/Addressables.h"
#include "engine/assets/address/AssetReference.h"

#include <functional>
#include <string>

// Loading by address for the game: every asset and scene the game loads by address goes through
// the wrapper, which tells one listener (the remote-operation manager, while it is enabled) about
// operations that have to download. AddressableHelper and the two helper objects build on it;
// CoroutineHelper hosts their delayed releases.
//
// Rules of use:
//   - Callbacks arrive on the main thread in a later frame; a failed operation still calls them,
//     so callbacks test the handle's Status.
//   - Whatever a helper loaded is released through the same helper (ReleaseInstance), one frame
//     after it is asked to; releasing twice is harmless.

namespace Zentavo::Helper {

// The entry point for loads by address, with the remote test; see the banner above.
struct AddressableLoadWrapper {
    AddressableLoadWrapper() = delete;

    // Told about every operation that has to download; empty while nobody listens.
    static inline std::function<void(engine::AsyncOperationHandle<>)> OnRemoteOperation;

    template <class T> static engine::AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
        engine::AsyncOperationHandle<T> handle = engine::Addressables::LoadAssetAsync<T>(key);
        ApplyRemoteTest(handle);
        return handle;
    }

    static engine::AsyncOperationHandle<engine::GameObject>
    InstantiateAsync(const engine::AssetReference& reference, engine::Vector3 position,
                     engine::Quaternion rotation, engine::Transform* parent);

    static engine::AsyncOperationHandle<engine::SceneInstance>
    LoadSceneAsync(const std::string& key, engine::LoadSceneMode loadMode, bool activateOnLoad, int priority);

    // The operation has bytes to download.
    static bool IsOperationRemote(const engine::AsyncOperationHandle<>& handle);

private:
    static void ApplyRemoteTest(const engine::AsyncOperationHandle<>& handle);
};

} // namespace Zentavo::Helper
