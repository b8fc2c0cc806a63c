/*
 * Turns the configured scene values into names and by-address flags using the global scene table,
 * and finishes a load by scheduling the announcement and, if asked, switching the active scene.
 * Both steps look scenes up through InfoOf, which throws for one without an entry.
 */
#include "game/foundation/assets/ListAdditiveSceneLoader.h"

#include "game/foundation/constants/GlobalConstantsHolder_SO.h"

#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

#include <stdexcept>

namespace Zentavo::Common {

namespace {

const SceneInfo& InfoOf(SceneNames scene) {
    const auto& table = GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto found = table.find(scene);
    if (found == table.end()) {
        throw std::out_of_range("the scene table has no entry for " + std::string(EnumToString(scene)));
    }
    return found->second;
}

} // namespace

void ListAdditiveSceneLoader::InitSceneNames() {
    // The two lists run in parallel: the same index in both describes one scene, so they are
    // cleared and filled together.
    sceneNames.clear();
    isAddressables.clear();
    for (const SceneNames scene : sceneNamesToLoad) {
        const SceneInfo& info = InfoOf(scene);
        sceneNames.push_back(info.SceneName);
        isAddressables.push_back(info.IsAddressable);
    }
}

void ListAdditiveSceneLoader::OnAdditiveScenesLoaded() {
    StartCoroutine(RaiseLoadedNextFrame());
    if (!setActiveScene) {
        return;
    }
    const engine::Scene scene = engine::SceneManager::GetSceneByName(InfoOf(activeScene).SceneName);
    // The announcement is already scheduled, so a failed switch is logged and does not hold it
    // back.
    if (!engine::SceneManager::SetActiveScene(scene)) {
        engine::Debug::LogError("ListAdditiveSceneLoader: cannot make \"" + InfoOf(activeScene).SceneName +
                                "\" the active scene");
    }
}

} // namespace Zentavo::Common
