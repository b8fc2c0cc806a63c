#pragma once

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <string>
#include <vector>

namespace Zentavo::Common {

// Loads a list of scenes into the current one, some by address and some from the built-in scene
// list, and announces on the common hub (AdditiveScenesLoaded) one frame after the last has loaded.
// A sub-manager of its scene driver: set-up fills the lists (InitSceneNames, in the subclass) and,
// a frame later, starts every load at once; disabling unloads the listed scenes that are loaded.
//
// A load that fails is not counted, so the announcement would never come: the failure is raised
// as ExceptionOccurred instead, whose popup reloads the game.
class AdditiveSceneLoader : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr int AddressableScenePriority = 100;

    int sceneLoadCount = 0;
    std::vector<std::string> sceneNames;
    std::vector<bool> isAddressables;

    void InitAwake() override;
    void OnEnableInit() override {}
    void OnDisableInit() override;

    virtual void InitSceneNames() = 0;
    virtual void LoadAdditiveScenes();
    virtual void OnAdditiveScenesLoaded();

    void UnloadAdditiveScenes();

protected:
    AdditiveSceneLoader() = default;
    AdditiveSceneLoader(const AdditiveSceneLoader& other);

    // Waits one frame, then raises AdditiveScenesLoaded.
    engine::Routine RaiseLoadedNextFrame();

private:
    engine::Routine LoadAfterAFrame();
    void OnAddressableSceneLoaded(engine::AsyncOperationHandle<engine::SceneInstance> handle);
    void OnBuiltInSceneLoaded(const engine::AsyncOperation& operation, const std::string& sceneName);
    void CountLoaded();
    void ReportFailure(const std::string& sceneName, const std::string& reason) const;

    std::vector<engine::AsyncOperationHandle<engine::SceneInstance>> addressableHandles;
};

} // namespace Zentavo::Common
