#pragma once

#include "game/foundation/assets/AddressableHelper.h"

#include "engine/core/WeakRef.h"

#include <memory>

namespace Zentavo::Helper {

// Owns one scene-object template loaded into memory and the one instance made from it at a
// transform's pose. The before-callback hears of the template's load (and may test it), the
// after-callback of the instance. ReleaseInstance destroys the instance at once and gives the
// template back a frame later; asked while the template still loads, no instance is ever made.
// The helper may be dropped at any time: nothing it started calls back into a helper that is gone.
class AddressableInstantiateHelper {
public:
    using Callback = engine::AsyncOperationHandle<engine::GameObject>::Callback;

    AddressableInstantiateHelper(const engine::AssetReferenceGameObject& assetReference,
                                 engine::Transform& position, Callback CallBackMethodAfterInstantiation,
                                 Callback CallBackMethodBeforeInstantiation);
    AddressableInstantiateHelper(const AddressableInstantiateHelper&) = delete;
    AddressableInstantiateHelper& operator=(const AddressableInstantiateHelper&) = delete;

    // The load of the template completed.
    void InstantiateAfterLoad(engine::AsyncOperationHandle<engine::GameObject> handle);
    void ReleaseInstance();

    const engine::AsyncOperationHandle<engine::GameObject>& handleInstantiation() const {
        return state->handleInstantiation;
    }
    const engine::AsyncOperationHandle<engine::GameObject>& handleLoad() const { return state->handleLoad; }
    const engine::AssetReferenceGameObject& assetReference() const { return state->assetReference; }
    engine::Transform* position() const { return state->position.get(); }
    bool released() const { return state->released; }

private:
    struct State {
        engine::AsyncOperationHandle<engine::GameObject> handleInstantiation;
        engine::AsyncOperationHandle<engine::GameObject> handleLoad;
        engine::AssetReferenceGameObject assetReference;
        engine::WeakRef<engine::Transform> position;
        Callback CallBackMethodAfterInstantiation;
        Callback CallBackMethodBeforeInstantiation;
        bool released = false;
    };

    static void InstantiateAfterLoad(State& state,
                                     const engine::AsyncOperationHandle<engine::GameObject>& handle);

    std::shared_ptr<State> state;
};

} // namespace Zentavo::Helper
