/*
 * Turns the active race's track into the two parallel lists the base loader works from, and
 * registers a builder for the scenes in them. InitSceneNames has to run before
 * OnAdditiveScenesLoaded, which uses the main scene name it stored.
 */
#include "game/race/track/TrackLoadSceneManager.h"

#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/track/TrackSceneBuilder.h"

#include <exception>

namespace Zentavo::InGameSystem {

void TrackLoadSceneManager::InitSceneNames() {
    // Cleared first so that a repeated call does not add a second track's scenes to the first
    // one's.
    sceneNames.clear();
    isAddressables.clear();
    mainTrackSceneName.clear();
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    const CarSystem::Track_SO* track = holder != nullptr ? holder->TrackSo() : nullptr;
    std::string problem;
    if (track == nullptr) {
        problem = "The active race has no track";
    } else {
        // The name lookup can throw; caught here, it ends in the same placeholder entry as a race
        // with no track.
        try {
            mainTrackSceneName = track->SceneNameForLoading();
        } catch (const std::exception&) {
            problem = "The active race's track names a scene the scene table lacks";
        }
    }
    if (!problem.empty()) {
        // An empty list would announce the track at once and start a race on nothing; a scene
        // that cannot load takes the loader's failure path instead.
        engine::Debug::LogError(problem);
        // Both lists grow together, here and below, so entry i of one describes entry i of the
        // other.
        sceneNames.push_back(std::string(NoTrackSceneName));
        isAddressables.push_back(true);
        return;
    }
    sceneNames.push_back(mainTrackSceneName);
    isAddressables.push_back(true);
    for (const std::string& additive : track->AdditiveSceneNames()) {
        sceneNames.push_back(additive);
        isAddressables.push_back(true);
    }
    // Runs over the finished list, so the main scene and the additive ones are all registered
    // before this method returns.
    for (const std::string& sceneName : sceneNames) {
        TrackSceneBuilder::Register(sceneName);
    }
}

void TrackLoadSceneManager::OnAdditiveScenesLoaded() {
    AdditiveSceneLoader::OnAdditiveScenesLoaded();
    const engine::Scene main = engine::SceneManager::GetSceneByName(mainTrackSceneName);
    // With the main scene not loaded, the active scene stays as it was.
    if (main.isLoaded()) {
        engine::SceneManager::SetActiveScene(main);
    }
}

} // namespace Zentavo::InGameSystem
