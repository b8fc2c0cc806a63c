/*
 * Loads a template into memory, then places one instance of it at a transform. The constructor
 * starts the load, its completion runs the before-callback and starts the instantiation, and
 * ReleaseInstance gives both back. Everything lives in a shared State, so pending callbacks do not
 * depend on the helper object's own lifetime.
 */
#include "game/foundation/assets/AddressableInstantiateHelper.h"

#include "game/foundation/assets/CoroutineHelper.h"

#include "engine/log/Debug.h"

namespace Zentavo::Helper {

AddressableInstantiateHelper::AddressableInstantiateHelper(
    const engine::AssetReferenceGameObject& assetReference, engine::Transform& position,
    Callback CallBackMethodAfterInstantiation, Callback CallBackMethodBeforeInstantiation)
    : state(std::make_shared<State>()) {
    state->assetReference = assetReference;
    state->position = &position;
    state->CallBackMethodAfterInstantiation = std::move(CallBackMethodAfterInstantiation);
    state->CallBackMethodBeforeInstantiation = std::move(CallBackMethodBeforeInstantiation);
    // The load calls back through a weak link, so a helper dropped while loading is never reached.
    const std::weak_ptr<State> weak = state;
    state->handleLoad = AddressableHelper::LoadToMemory<engine::GameObject>(
        assetReference, [weak](engine::AsyncOperationHandle<engine::GameObject> loaded) {
            if (const std::shared_ptr<State> alive = weak.lock()) {
                InstantiateAfterLoad(*alive, loaded);
            }
        });
}

void AddressableInstantiateHelper::InstantiateAfterLoad(
    engine::AsyncOperationHandle<engine::GameObject> handle) {
    InstantiateAfterLoad(*state, handle);
}

void AddressableInstantiateHelper::InstantiateAfterLoad(
    State& state, const engine::AsyncOperationHandle<engine::GameObject>& handle) {
    // A load can finish after ReleaseInstance was called; the flag stops it from making an
    // instance nobody would release.
    if (state.released || !state.handleLoad.IsValid()) {
        return;
    }
    // Runs before the transform is looked up, so it is called even when nothing gets made, and a
    // transform it destroys is still noticed below.
    state.CallBackMethodBeforeInstantiation(handle);
    const engine::Transform* at = state.position.get();
    if (at == nullptr) {
        engine::Debug::LogError("AddressableInstantiateHelper: the transform to place \"" +
                                state.assetReference.RuntimeKey() + "\" at is gone; nothing is made");
        return;
    }
    state.handleInstantiation = AddressableHelper::InstantiateToPosition(
        state.assetReference, *at, state.CallBackMethodAfterInstantiation);
}

void AddressableInstantiateHelper::ReleaseInstance() {
    // Set at once, although the load handle is released later, so a completion arriving in between
    // is ignored.
    state->released = true;
    if (state->handleInstantiation.IsValid()) {
        engine::Addressables::Release(state->handleInstantiation);
    }
    // The lambda owns a share of the state, keeping the load handle alive until the delayed
    // release even if the helper is gone by then.
    CoroutineHelper::ReleaseLater([held = state] {
        if (held->handleLoad.IsValid()) {
            engine::Addressables::Release(held->handleLoad);
        }
        // Emptied so that later IsValid checks pass over handles already given back.
        held->handleLoad = {};
        held->handleInstantiation = {};
    });
}

} // namespace Zentavo::Helper
