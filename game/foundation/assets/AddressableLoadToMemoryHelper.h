#pragma once

#include "game/foundation/assets/AddressableHelper.h"
#include "game/foundation/assets/CoroutineHelper.h"

#include <memory>

namespace Zentavo::Helper {

// Owns one asset of type T loaded by address: the load starts when the helper is made and the
// callback hears of its end (succeeded or failed). ReleaseInstance stops the callback at once and
// gives the asset back a frame later. The release does not depend on the helper living on.
template <class T> class AddressableLoadToMemoryHelper {
public:
    using Callback = typename engine::AsyncOperationHandle<T>::Callback;

    AddressableLoadToMemoryHelper(const engine::AssetReferenceT<T>& assetReference, Callback CallBackMethod)
        : state(std::make_shared<State>()) {
        state->callback = std::move(CallBackMethod);
        state->handle = AddressableHelper::LoadToMemory<T>(assetReference, state->callback);
    }
    AddressableLoadToMemoryHelper(const AddressableLoadToMemoryHelper&) = delete;
    AddressableLoadToMemoryHelper& operator=(const AddressableLoadToMemoryHelper&) = delete;

    const engine::AsyncOperationHandle<T>& handle() const { return state->handle; }
    const Callback& callback() const { return state->callback; }

    void ReleaseInstance() {
        state->handle.RemoveCompleted(state->callback);
        CoroutineHelper::ReleaseLater([held = state] {
            if (held->handle.IsValid()) {
                engine::Addressables::Release(held->handle);
            }
            held->handle = {};
        });
    }

private:
    struct State {
        engine::AsyncOperationHandle<T> handle;
        Callback callback;
    };

    std::shared_ptr<State> state;
};

} // namespace Zentavo::Helper
