/*
 * Loads the listed scenes additively and counts the successes until the whole list is in.
 * InitAwake fills the list and starts a coroutine that begins the loads a frame later; both kinds
 * of completion end in CountLoaded or ReportFailure. Disabling unloads the scenes and gives back
 * the finished handles.
 */
#include "game/foundation/assets/AdditiveSceneLoader.h"

#include "game/foundation/assets/AddressableLoadWrapper.h"
#include "game/foundation/events/CommonEventManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Debug.h"

namespace Zentavo::Common {

// A copy starts with the lists but with nothing loaded.
AdditiveSceneLoader::AdditiveSceneLoader(const AdditiveSceneLoader& other)
    : engine::MonoBehaviour(other), Interface::ISubManager(other), sceneLoadCount(0),
      sceneNames(other.sceneNames), isAddressables(other.isAddressables) {}

// The count is reset and the names are filled in before the coroutine starts, since it reads the
// list when it resumes.
void AdditiveSceneLoader::InitAwake() {
    sceneLoadCount = 0;
    InitSceneNames();
    StartCoroutine(LoadAfterAFrame());
}

void AdditiveSceneLoader::OnDisableInit() {
    UnloadAdditiveScenes();
}

engine::Routine AdditiveSceneLoader::LoadAfterAFrame() {
    co_await engine::NextFrame{1};
    // With no scenes no completion would ever reach CountLoaded, so the announcement is raised
    // directly.
    if (sceneNames.empty()) {
        EventManager::AdditiveScenesLoaded();
    } else {
        LoadAdditiveScenes();
    }
}

void AdditiveSceneLoader::LoadAdditiveScenes() {
    for (std::size_t i = 0; i < sceneNames.size(); ++i) {
        const std::string& sceneName = sceneNames[i];
        // An index past the end of isAddressables means a built-in scene: three names with the
        // single flag true load the first by address and the other two by name.
        const bool byAddress = i < isAddressables.size() && isAddressables[i];
        if (byAddress) {
            auto handle = Helper::AddressableLoadWrapper::LoadSceneAsync(
                sceneName, engine::LoadSceneMode::Additive, true, AddressableScenePriority);
            // Kept so that UnloadAdditiveScenes can release the operation later.
            addressableHandles.push_back(handle);
            handle.AddCompleted(engine::AsyncOperationHandle<engine::SceneInstance>::Callback::Bind(
                this, &AdditiveSceneLoader::OnAddressableSceneLoaded));
        } else {
            const std::shared_ptr<engine::AsyncOperation> operation =
                engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
            operation->allowSceneActivation = true;
            // The loader may be destroyed before the load ends, so the callback holds a weak
            // reference and does nothing once it is gone. The name is captured by copy,
            // independent of the list.
            const engine::WeakRef<AdditiveSceneLoader> self(this);
            operation->AddCompleted([self, sceneName](engine::AsyncOperation& done) {
                if (AdditiveSceneLoader* loader = self.get()) {
                    loader->OnBuiltInSceneLoaded(done, sceneName);
                }
            });
        }
    }
}

void AdditiveSceneLoader::OnAddressableSceneLoaded(
    engine::AsyncOperationHandle<engine::SceneInstance> handle) {
    if (handle.IsDone() && handle.Status() == engine::AsyncOperationStatus::Succeeded) {
        CountLoaded();
        return;
    }
    ReportFailure(handle.key(), handle.OperationException());
}

void AdditiveSceneLoader::OnBuiltInSceneLoaded(const engine::AsyncOperation& operation,
                                               const std::string& sceneName) {
    if (operation.failed()) {
        ReportFailure(sceneName, operation.error());
        return;
    }
    CountLoaded();
}

void AdditiveSceneLoader::CountLoaded() {
    ++sceneLoadCount;
    // With three scenes the third success makes 3 >= 3 and finishes. The list's current size is
    // compared, so sceneNames must not change while loads are running.
    if (sceneLoadCount >= static_cast<int>(sceneNames.size())) {
        OnAdditiveScenesLoaded();
    }
}

void AdditiveSceneLoader::ReportFailure(const std::string& sceneName, const std::string& reason) const {
    const std::string message = "Additive scene \"" + sceneName + "\" failed to load: " + reason;
    engine::Debug::LogError(message);
    EventManager::ExceptionOccurred(message);
}

// An override replaces the announcement, so it has to start RaiseLoadedNextFrame itself if
// AdditiveScenesLoaded should still be raised.
void AdditiveSceneLoader::OnAdditiveScenesLoaded() {
    StartCoroutine(RaiseLoadedNextFrame());
}

engine::Routine AdditiveSceneLoader::RaiseLoadedNextFrame() {
    co_await engine::NextFrame{1};
    EventManager::AdditiveScenesLoaded();
}

void AdditiveSceneLoader::UnloadAdditiveScenes() {
    for (const std::string& sceneName : sceneNames) {
        if (engine::SceneManager::GetSceneByName(sceneName).isLoaded()) {
            engine::SceneManager::UnloadSceneAsync(sceneName);
        }
    }
    // The scenes by address are unloaded by name like the others; the operations that finished go
    // back too, and those still loading are kept until a later unload.
    std::vector<engine::AsyncOperationHandle<engine::SceneInstance>> stillLoading;
    // Finished handles are released, valid unfinished ones are carried over, and invalid ones are
    // dropped.
    for (const auto& handle : addressableHandles) {
        if (handle.IsDone()) {
            engine::Addressables::Release(handle);
        } else if (handle.IsValid()) {
            stillLoading.push_back(handle);
        }
    }
    // Replacing the list forgets the released handles, so a second unload cannot release them
    // again.
    addressableHandles = std::move(stillLoading);
}

} // namespace Zentavo::Common
